// The floor the game's session is measured against: an empty SDL program that
// opens a window as the game does (540 x 960, its renderer with vsync), loads
// the game's font, draws one line of text and presents it 60 times a second
// for a while. It prints what the session prints for the same things: the
// time to its first frame, the frames over 16.7, 34, 50 and 700 ms, the share
// of a core it used, and its peak resident memory.
//
//   session_floor [SECONDS]
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "bench/session/ProcessFigures.h"

using session::Clock;
using session::CpuSeconds;
using session::Milliseconds;
using session::PeakResidentKb;

int main(int argc, char** argv) {
    const Clock::time_point started = Clock::now();
    const double seconds = argc > 1 ? std::atof(argv[1]) : 10;
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "floor: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("Floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          540, 960, SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    TTF_Font* font = TTF_OpenFont(QUOREL_ASSETS_DIR "/fonts/NotoSansArabic-Regular.ttf", 48);
    if (window == nullptr || renderer == nullptr || font == nullptr) {
        std::fprintf(stderr, "floor: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Surface* line = TTF_RenderUTF8_Blended(font, "Quorel", SDL_Color{255, 255, 255, 255});
    SDL_Texture* text = SDL_CreateTextureFromSurface(renderer, line);
    const SDL_Rect at{100, 400, line->w, line->h};
    SDL_FreeSurface(line);

    double first = -1;
    double longest = 0;
    int frames = 0, over16 = 0, over34 = 0, over50 = 0, over700 = 0;
    Clock::time_point last = started;
    const double cpuAtStart = CpuSeconds();
    const Clock::time_point end = started + std::chrono::duration_cast<Clock::duration>(
                                                std::chrono::duration<double>(seconds));
    Clock::time_point slot = Clock::now();
    for (bool running = true; running && Clock::now() < end;) {
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0)
            running = running && event.type != SDL_QUIT;
        SDL_SetRenderDrawColor(renderer, 0x79, 0xB6, 0x55, 255);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, text, nullptr, &at);
        SDL_RenderPresent(renderer);
        const Clock::time_point now = Clock::now();
        const double interval = Milliseconds(now - last);
        if (first < 0) {
            first = Milliseconds(now - started);
        } else {
            over16 += interval > 16.7 ? 1 : 0;
            over34 += interval > 34 ? 1 : 0;
            over50 += interval > 50 ? 1 : 0;
            over700 += interval > 700 ? 1 : 0;
            longest = std::max(longest, interval);
        }
        last = now;
        ++frames;
        slot += std::chrono::microseconds(1000000 / 60);
        if (slot < now)
            slot = now;
        std::this_thread::sleep_until(slot);
    }
    const double elapsed = Milliseconds(Clock::now() - started) / 1000;
    std::printf("floor: an empty window with a font, presenting at 60 Hz\n");
    std::printf("first frame shown        %8.0f ms\n", first);
    std::printf("frames shown             %8d\n", frames);
    std::printf("frames over 16.7 ms      %8d\n", over16);
    std::printf("frames over 34 ms        %8d\n", over34);
    std::printf("frames over 50 ms        %8d\n", over50);
    std::printf("frames over 700 ms       %8d\n", over700);
    std::printf("longest frame            %8.1f ms\n", longest);
    std::printf("cpu while presenting     %8.1f %% of a core\n",
                100 * (CpuSeconds() - cpuAtStart) / elapsed);
    std::printf("peak resident memory     %8ld kB\n", PeakResidentKb());
    SDL_DestroyTexture(text);
    TTF_CloseFont(font);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    TTF_Quit();
    SDL_Quit();
    return 0;
}
