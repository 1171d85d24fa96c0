// Saving arbitrary lines over an existing sample while the disk has room for only some bytes:
// either the new lines are in the file, or the old bytes are, whole; nothing else is left.
#include <dirent.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "core/floating_point_error.h"
#include "io/file_size_limit.h"
#include "io/sample_file.h"
#include "io/text_lines.h"

namespace {

std::string Folder() {
    static const std::string folder = [] {
        char name[] = "/tmp/fuzz_sample_file_writer-XXXXXX";
        return std::string(::mkdtemp(name));
    }();
    return folder;
}

std::string Read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

int EntriesIn(const std::string& folder) {
    int count = 0;
    DIR* listing = ::opendir(folder.c_str());
    while (const dirent* entry = ::readdir(listing)) {
        count += std::string_view(entry->d_name) != "." && std::string_view(entry->d_name) != "..";
    }
    ::closedir(listing);
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    const auto limit = static_cast<rlim_t>(data[0]) * 4;
    const std::string old(static_cast<std::size_t>(data[1]) * 2, '7');
    std::vector<std::string> lines;
    std::string_view rest(reinterpret_cast<const char*>(data) + 2, size - 2);
    for (std::size_t end; (end = rest.find('\n')) != std::string_view::npos;
         rest.remove_prefix(end + 1)) {
        lines.emplace_back(rest.substr(0, end));
    }
    const std::string path = Folder() + "/data.txt";
    std::ofstream(path, std::ios::binary | std::ios::trunc) << old;

    bool written = true;
    {
        const kurvo::testing::FileSizeLimit full(limit);
        try {
            kurvo::WriteSampleLines(path, lines);
        } catch (const kurvo::CommandFailure&) {
            written = false;
        }
    }
    if (Read(path) != (written ? kurvo::JoinLines(lines) : old) || EntriesIn(Folder()) != 1) {
        std::abort();
    }
    return 0;
}
