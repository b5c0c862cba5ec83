/*
 * Resolves project paths against a folder found once, on first use, and kept for the process.
 */
#include "ProjectFiles.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

fs::path projectFolder() {
    // An empty variable counts as unset.
    if (const char* named = std::getenv("JAMLET_SOURCE_DIR"); named && *named) return named;
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (!error)
        for (fs::path folder = program.parent_path(); !folder.empty(); folder = folder.parent_path()) {
            if (fs::is_directory(folder / "engine" / "data", error)) return folder;
            // The root is its own parent, so the walk would never end without this.
            if (folder == folder.root_path()) break;
        }
    // With an empty folder, paths stay relative to the working directory.
    return {};
}

}  // namespace

std::string projectFile(const std::string& relative) {
    static const fs::path folder = projectFolder();
    return (folder / relative).string();
}

}  // namespace engine
