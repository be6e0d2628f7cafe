/*
 * Reads a picture file into a shared image and produces its pixels on request. Loading compares
 * the file's write time and size with those noted earlier and shares the living image when they
 * match; otherwise the file is decoded, and construction finds out whether the whole picture is
 * one colour. A bitmap is held as ARGB8888 and copied at its own size, while an SVG keeps its
 * document and is drawn at the size asked for. One mutex guards the table of images, another in
 * each image guards its SVG drawing.
 */
#include "engine/render/SpriteImage.h"

#include <SDL_image.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>

#include "engine/platform/Log.h"

namespace engine {
namespace {

// Only the text is lowered, so the suffix must be given in lower case: "A.SVG" matches ".svg".
bool EndsWithNoCase(const std::string& text, const char* suffix) {
    const std::size_t n = std::strlen(suffix);
    if (text.size() < n) {
        return false;
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (std::tolower(static_cast<unsigned char>(text[text.size() - n + i])) != suffix[i]) {
            return false;
        }
    }
    return true;
}

struct CairoSurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct CairoDeleter {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};

// Cairo stores premultiplied alpha; SDL's blend mode expects straight alpha.
void Unpremultiply(SDL_Surface& surface) {
    for (int y = 0; y < surface.h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<unsigned char*>(surface.pixels) +
                                                     y * surface.pitch);
        for (int x = 0; x < surface.w; ++x) {
            const std::uint32_t p = row[x];
            const std::uint32_t a = p >> 24;
            // Alpha 0 would divide by zero below, and at 255 the channels are already straight.
            if (a == 0 || a == 255) {
                row[x] = a == 0 ? 0 : p;
                continue;
            }
            auto channel = [&](int shift) {
                const std::uint32_t c = (p >> shift) & 0xff;
                // Half of alpha is added to round to nearest: 64 at alpha 128 gives (16320 + 64) /
                // 128 = 128. The cap keeps a channel larger than its alpha from spilling into the
                // next one.
                return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a) << shift;
            };
            row[x] = (a << 24) | channel(16) | channel(8) | channel(0);
        }
    }
}

// The colour every pixel of the surface holds, if they all hold one.
std::optional<std::uint32_t> UniformPixel(SDL_Surface& surface) {
    if (SDL_LockSurface(&surface) != 0) {
        return std::nullopt;
    }
    // Needs a surface of 32-bit pixels with at least one pixel in it.
    const std::uint32_t first = *static_cast<const std::uint32_t*>(surface.pixels);
    bool uniform = true;
    // Compared row by row, so that padding between the rows does not count.
    for (int y = 0; y < surface.h && uniform; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const Uint8*>(surface.pixels) + y * surface.pitch);
        uniform = std::all_of(row, row + surface.w, [&](std::uint32_t p) { return p == first; });
    }
    SDL_UnlockSurface(&surface);
    return uniform ? std::optional(first) : std::nullopt;
}

// The images that live, by file, with what the file was when it was read.
struct Decoded {
    // Weak, so the table does not keep a picture in memory once its last user lets go.
    std::weak_ptr<const SpriteImage> image;
    std::filesystem::file_time_type written;
    std::uintmax_t size = 0;
};
struct DecodedFiles {
    std::mutex mutex;
    std::map<std::string, Decoded, std::less<>> byPath;
};
DecodedFiles& Decodes() {
    // Made on first use, which C++ guards against two threads arriving together.
    static DecodedFiles files;
    return files;
}

}  // namespace

std::shared_ptr<const SpriteImage> SpriteImage::Load(const std::string& path) {
    std::error_code error;
    // Noted before decoding: if the file changes while it is being read, the next load sees
    // another time or size and reads it again.
    const std::filesystem::file_time_type written = std::filesystem::last_write_time(path, error);
    const std::uintmax_t size = error ? 0 : std::filesystem::file_size(path, error);
    if (error) {
        return Decode(path);  // it says why it cannot be read
    }
    DecodedFiles& decodes = Decodes();
    {
        // Held for the lookup only, so a slow decode does not block other loads. Two threads may
        // then decode the same file at once; each gets a valid image and the later entry replaces
        // the earlier.
        const std::lock_guard lock(decodes.mutex);
        if (const auto found = decodes.byPath.find(path); found != decodes.byPath.end() &&
                                                          found->second.written == written &&
                                                          found->second.size == size) {
            if (std::shared_ptr<const SpriteImage> image = found->second.image.lock()) {
                return image;
            }
        }
    }
    std::shared_ptr<const SpriteImage> image = Decode(path);
    if (image) {
        const std::lock_guard lock(decodes.mutex);
        // Dropping dead entries at each successful decode keeps the table from growing with every
        // path ever loaded. Failures are not stored, so a later load tries again.
        std::erase_if(decodes.byPath,
                      [](const auto& entry) { return entry.second.image.expired(); });
        decodes.byPath[path] = {image, written, size};
    }
    return image;
}

std::shared_ptr<const SpriteImage> SpriteImage::Decode(const std::string& path) {
    if (EndsWithNoCase(path, ".svg")) {
        GError* error = nullptr;
        RsvgHandle* handle = rsvg_handle_new_from_file(path.c_str(), &error);
        if (!handle) {
            Log::Error("Cannot load sprite '" + path +
                       "': " + (error ? error->message : "unknown error"));
            g_clear_error(&error);
            return nullptr;
        }
        gboolean hasWidth = FALSE;
        gboolean hasHeight = FALSE;
        gboolean hasViewBox = FALSE;
        RsvgLength width{};
        RsvgLength height{};
        RsvgRectangle viewBox{};
        rsvg_handle_get_intrinsic_dimensions(handle, &hasWidth, &width, &hasHeight, &height,
                                             &hasViewBox, &viewBox);
        Vec2 size;
        double w = 0;
        double h = 0;
        // The viewBox wins over width and height: a 24 x 24 viewBox in an SVG declared 240 wide
        // gives a native size of 24 x 24.
        if (hasViewBox) {
            size = {static_cast<float>(viewBox.width), static_cast<float>(viewBox.height)};
        } else if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h)) {
            size = {static_cast<float>(w), static_cast<float>(h)};
        }
        // Written as a negation so that NaN is refused too. Rasterise divides by both sides.
        if (!(size.x > 0 && size.y > 0)) {
            Log::Error("Cannot load sprite '" + path +
                       "': the SVG has neither a viewBox nor a size");
            g_object_unref(handle);
            return nullptr;
        }
        // The image takes over the handle's reference and drops it in its destructor.
        return std::shared_ptr<const SpriteImage>(new SpriteImage(path, size, handle, nullptr));
    }
    SurfacePtr loaded(IMG_Load(path.c_str()));
    if (!loaded) {
        Log::Error("Cannot load sprite '" + path + "': " + IMG_GetError());
        return nullptr;
    }
    // One pixel layout for whatever the file held, since UniformPixel reads whole 32-bit words and
    // FindPlainColor takes the channels from fixed bits.
    SurfacePtr bitmap(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!bitmap) {
        Log::Error("Cannot convert sprite '" + path + "': " + SDL_GetError());
        return nullptr;
    }
    const Vec2 size{static_cast<float>(bitmap->w), static_cast<float>(bitmap->h)};
    return std::shared_ptr<const SpriteImage>(
        new SpriteImage(path, size, nullptr, std::move(bitmap)));
}

SpriteImage::SpriteImage(std::string path, Vec2 nativeSize, RsvgHandle* svg, SurfacePtr bitmap)
    : path_(std::move(path)), nativeSize_(nativeSize), svg_(svg), bitmap_(std::move(bitmap)) {
    // Runs in the body, once the members are set, because for an SVG it calls Rasterise, which
    // uses the handle, the native size and the mutex.
    plainColor_ = FindPlainColor();
}

std::optional<Color> SpriteImage::FindPlainColor() const {
    std::optional<std::uint32_t> pixel;
    if (bitmap_) {
        pixel = UniformPixel(*bitmap_);
    } else {
        // Two small sizes of different shape: an edge that does not fall on the
        // document's border shows as a partly covered row or column in one of them.
        for (const auto& [width, height] : {std::pair{7, 5}, std::pair{4, 9}}) {
            // The first size sets the colour and the second must repeat it exactly; a failed
            // raster counts as not plain.
            const SurfacePtr raster = Rasterise(width, height);
            const auto uniform = raster ? UniformPixel(*raster) : std::nullopt;
            if (!uniform || (pixel && *pixel != *uniform)) {
                return std::nullopt;
            }
            pixel = uniform;
        }
    }
    if (!pixel) {
        return std::nullopt;
    }
    // For example, 0xff336699 becomes red 0.2, green 0.4, blue 0.6 and alpha 1. A wholly
    // transparent picture is plain as well, with all four at 0.
    const auto channel = [&](int shift) { return ((*pixel >> shift) & 0xff) / 255.0f; };
    return Color{channel(16), channel(8), channel(0), channel(24)};
}

SpriteImage::~SpriteImage() {
    if (svg_) {
        g_object_unref(svg_);
    }
}

SurfacePtr SpriteImage::Rasterise(int width, int height) const {
    // The requested size is ignored for a bitmap, so the caller must read the size from the
    // surface it gets.
    if (bitmap_) {
        return SurfacePtr(SDL_DuplicateSurface(bitmap_.get()));
    }
    // Lets one thread at a time draw from this image's SVG handle; other images are not held up.
    const std::lock_guard lock(rendering_);
    width = std::max(width, 1);
    height = std::max(height, 1);
    // Cairo draws straight into the surface's pixels (the same ARGB layout,
    // premultiplied), which are then unpremultiplied where they lie.
    SurfacePtr out = MakeSurface(width, height);
    if (!out) {
        return nullptr;
    }
    // Declared after `out`, so on every return Cairo's surface goes before the pixels it points
    // into.
    std::unique_ptr<cairo_surface_t, CairoSurfaceDeleter> canvas(
        cairo_image_surface_create_for_data(static_cast<unsigned char*>(out->pixels),
                                            CAIRO_FORMAT_ARGB32, width, height, out->pitch));
    // Cairo reports failure through the surface's status and does not return null, so a pointer
    // test would miss it.
    if (cairo_surface_status(canvas.get()) != CAIRO_STATUS_SUCCESS) {
        Log::Error("Cannot rasterise '" + path_ + "': no memory for the image");
        return nullptr;
    }
    {
        // The inner scope destroys the context before the surface is finished.
        std::unique_ptr<cairo_t, CairoDeleter> cr(cairo_create(canvas.get()));
        // Stretch the document's own viewport onto the requested pixels.
        cairo_scale(cr.get(), width / nativeSize_.x, height / nativeSize_.y);
        const RsvgRectangle viewport{0, 0, nativeSize_.x, nativeSize_.y};
        GError* error = nullptr;
        if (!rsvg_handle_render_document(svg_, cr.get(), &viewport, &error)) {
            Log::Error("Cannot rasterise '" + path_ +
                       "': " + (error ? error->message : "unknown error"));
            g_clear_error(&error);
            return nullptr;
        }
    }
    // Completes Cairo's pending drawing and ends its use of the memory, which must come before the
    // pixels are rewritten in place.
    cairo_surface_finish(canvas.get());
    Unpremultiply(*out);
    return out;
}

}  // namespace engine
