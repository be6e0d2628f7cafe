// Holds the build to the shape it claims: every engine/ and game/ module
// includes only the modules it names in its DEPS and names only those it
// includes, the DEPS graph has no cycle, the engine never includes game/, and
// game modules include only modules below them in the layer order.
//
//   layer_check <manifest>
//
// The manifest is written by the build (cmake/LayerCheck.cmake), one fact a line:
//   source <folder of the source tree>
//   layer <folder>...        lowest layer first; folders of one line are siblings
//   module <name> <folder relative to the source tree> <module it DEPS>...
//
// Prints one line per problem, as "file:line: what is wrong", and exits with 1
// if there is any.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Module {
    std::string name;
    std::string folder;  // relative to the source tree, e.g. "game/core"
    std::vector<std::string> deps;
};

struct Manifest {
    fs::path source;
    std::vector<std::vector<std::string>> layers;  // module folders, lowest first
    std::vector<Module> modules;                   // in the order the build added them
};

std::optional<Manifest> ReadManifest(const fs::path& file) {
    std::ifstream in(file);
    if (!in) {
        std::cerr << file.string() << ": cannot read the module manifest\n";
        return std::nullopt;
    }
    Manifest manifest;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        if (kind == "source") {
            std::string rest;
            std::getline(words >> std::ws, rest);
            manifest.source = rest;
        } else if (kind == "layer") {
            std::vector<std::string> layer;
            for (std::string name; words >> name;)
                layer.push_back(name);
            manifest.layers.push_back(std::move(layer));
        } else if (kind == "module") {
            Module module;
            words >> module.name >> module.folder;
            for (std::string dep; words >> dep;)
                module.deps.push_back(dep);
            manifest.modules.push_back(std::move(module));
        } else if (!kind.empty()) {
            std::cerr << file.string() << ": unknown line \"" << line << "\"\n";
            return std::nullopt;
        }
    }
    return manifest;
}

bool IsEngine(const Module& module) {
    return module.folder.starts_with("engine/");
}
bool IsGame(const Module& module) {
    return module.folder.starts_with("game/");
}

class Checker {
public:
    explicit Checker(Manifest manifest) : manifest_(std::move(manifest)) {
        for (const Module& module : manifest_.modules)
            byName_[module.name] = &module;
        for (std::size_t rank = 0; rank < manifest_.layers.size(); ++rank) {
            for (const std::string& name : manifest_.layers[rank])
                rank_[name] = rank;
        }
    }

    int Run() {
        for (const Module& module : manifest_.modules) {
            CheckPlace(module);
            CheckDeps(module);
            CheckIncludes(module);
        }
        CheckCycles();
        if (problems_ > 0)
            std::cout << "layer check: " << problems_ << (problems_ == 1 ? " problem" : " problems")
                      << "; the layer order is " << OrderText() << "\n";
        return problems_ > 0 ? 1 : 0;
    }

private:
    void Report(const std::string& where, const std::string& what) {
        std::cout << where << ": " << what << "\n";
        ++problems_;
    }

    std::string OrderText() const {
        std::string text;
        for (const auto& layer : manifest_.layers) {
            if (!text.empty())
                text += " < ";
            std::string siblings;
            for (const std::string& name : layer)
                siblings += (siblings.empty() ? "" : ", ") + name;
            text += layer.size() > 1 ? "{" + siblings + "}" : siblings;
        }
        return text;
    }

    // Every game module has a rank.
    void CheckPlace(const Module& module) {
        if (IsGame(module) && !rank_.contains(module.folder))
            Report(module.folder, module.folder + " has no place in the layer order");
    }

    // What a module's DEPS may name, whether or not it includes it.
    std::optional<std::string> DependencyFault(const Module& from, const Module& to) const {
        if (IsEngine(from) && IsGame(to))
            return "the engine never depends on the game";
        if (IsGame(from) && IsGame(to) && from.name != to.name) {
            const auto a = rank_.find(from.folder);
            const auto b = rank_.find(to.folder);
            if (a != rank_.end() && b != rank_.end() && b->second >= a->second)
                return to.folder + " is not below " + from.folder + " in the layer order";
        }
        return std::nullopt;
    }

    void CheckDeps(const Module& module) {
        for (const std::string& dep : module.deps) {
            const auto found = byName_.find(dep);
            if (found == byName_.end()) {
                Report(module.folder, module.name + " lists " + dep +
                                          " in its DEPS, which is no module of the build");
            } else if (const auto fault = DependencyFault(module, *found->second)) {
                Report(module.folder, module.name + " lists " + dep + " in its DEPS: " + *fault);
            }
        }
    }

    // The module whose folder holds an include path, or null.
    const Module* OwnerOf(const std::string& include) const {
        const Module* owner = nullptr;
        for (const Module& module : manifest_.modules) {
            const std::string prefix = module.folder + "/";
            if (include.starts_with(prefix) &&
                (owner == nullptr || module.folder.size() > owner->folder.size()))
                owner = &module;
        }
        return owner;
    }

    void CheckIncludes(const Module& module) {
        static const std::regex kInclude(R"(^\s*#\s*include\s*["<]([^">]+)[">])");
        std::set<std::string> included;
        std::set<std::string> missing;
        std::vector<fs::path> files;
        const fs::path folder = manifest_.source / module.folder;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            const auto ext = entry.path().extension();
            if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp"))
                files.push_back(entry.path());
        }
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) {
            std::ifstream in(file);
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                std::smatch match;
                if (!std::regex_search(line, match, kInclude))
                    continue;
                const std::string path = match[1];
                const std::string where =
                    fs::relative(file, manifest_.source).string() + ":" + std::to_string(number);
                if (const Module* target = CheckInclude(module, path, where, missing))
                    included.insert(target->name);
            }
        }
        for (const std::string& dep : module.deps) {
            if (byName_.contains(dep) && !included.contains(dep))
                Report(module.folder,
                       module.name + " lists " + dep + " in its DEPS, but includes nothing of it");
        }
    }

    // Reports what is wrong with one include line; returns the module it reaches.
    const Module* CheckInclude(const Module& module, const std::string& path,
                               const std::string& where, std::set<std::string>& missing) {
        const bool ours = path.starts_with("engine/") || path.starts_with("game/");
        if (path.starts_with("tests/") || path.starts_with("tools/") ||
            path.starts_with("bench/")) {
            Report(where, "includes " + path + ": the engine and the game never include " +
                              path.substr(0, path.find('/') + 1));
            return nullptr;
        }
        if (!ours)
            return nullptr;
        const Module* target = OwnerOf(path);
        if (IsEngine(module) && path.starts_with("game/")) {
            Report(where, "includes " + path + ": the engine never includes game/");
            return target;
        }
        if (target == nullptr) {
            Report(where, "includes " + path + ", which is in no module of the build");
            return nullptr;
        }
        if (target == &module)
            return nullptr;
        if (const auto fault = DependencyFault(module, *target)) {
            Report(where, "includes " + path + ": " + *fault);
        } else if (std::find(module.deps.begin(), module.deps.end(), target->name) ==
                       module.deps.end() &&
                   missing.insert(target->name).second) {
            // Once per missing module, at its first include.
            Report(where, "includes " + path + ", but " + module.name + " does not list " +
                              target->name + " in its DEPS");
        }
        return target;
    }

    // Depth-first search over DEPS; each cycle is reported once, where it is found.
    void CheckCycles() {
        std::map<std::string, int> state;  // 0 unseen, 1 on the path, 2 done
        std::vector<std::string> path;
        for (const Module& module : manifest_.modules)
            Visit(module, state, path);
    }

    void Visit(const Module& module, std::map<std::string, int>& state,
               std::vector<std::string>& path) {
        int& mark = state[module.name];
        if (mark == 2)
            return;
        if (mark == 1) {
            const auto start = std::find(path.begin(), path.end(), module.name);
            std::string cycle;
            for (auto it = start; it != path.end(); ++it)
                cycle += *it + " -> ";
            Report(module.folder, "DEPS cycle: " + cycle + module.name);
            return;
        }
        mark = 1;
        path.push_back(module.name);
        for (const std::string& dep : module.deps) {
            const auto found = byName_.find(dep);
            if (found != byName_.end())
                Visit(*found->second, state, path);
        }
        path.pop_back();
        state[module.name] = 2;
    }

    Manifest manifest_;
    std::map<std::string, const Module*> byName_;
    std::map<std::string, std::size_t> rank_;  // by module folder
    int problems_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: layer_check <manifest>\n";
        return 2;
    }
    auto manifest = ReadManifest(argv[1]);
    if (!manifest)
        return 2;
    return Checker(std::move(*manifest)).Run();
}
