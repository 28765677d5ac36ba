// Random bytes opened as a zip archive and extracted: the extractor must neither crash nor write
// outside its scratch folder, whatever the archive claims.
#include "data/Settings.h"
#include "platform/DJZipArchive.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// One scratch folder for the run. The seed "encrypted.zip" is encrypted with the password set
// here, so that decryption gets fuzzed too.
struct Scratch {
    std::string root;
    Scratch() {
        Settings::shared()->set("update.archivePassword", "fuzz-password");
        std::string pattern = std::filesystem::temp_directory_path().string() + "/fuzz-zip-XXXXXX";
        if (!mkdtemp(pattern.data())) std::abort();
        root = pattern + "/";
    }
    ~Scratch() {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Scratch scratch;
    const std::string archivePath = scratch.root + "input.zip";
    // Extraction goes two levels down, so that an escape by ".." would show as a stray file.
    const std::string target = scratch.root + "a/b/";

    FILE* f = std::fopen(archivePath.c_str(), "wb");
    if (!f) return 0;
    if (size) std::fwrite(data, 1, size, f);
    std::fclose(f);

    {
        DJZipArchive archive;
        if (archive.unzipOpenFile(archivePath.c_str(), true)) archive.unzipFileToAndOverWrite(target);
    }

    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(scratch.root, ec)) {
        const std::string name = entry.path().filename().string();
        if (name != "input.zip" && name != "a") std::abort(); // written outside the target
    }
    for (const auto& entry : std::filesystem::directory_iterator(scratch.root + "a", ec)) {
        if (entry.path().filename().string() != "b") std::abort();
    }
    std::filesystem::remove_all(target, ec);
    return 0;
}
