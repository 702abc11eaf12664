/*
 * Gives a test its own directory under the system's temporary folder, with a helper to put text
 * files in it.
 */
#pragma once

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace testsupport {

// A scratch folder removed with its contents at the end of the test.
class TempFolder {
public:
    TempFolder() {
        static std::atomic<int> counter{0};
        m_Path = std::filesystem::temp_directory_path() /
                 ("salon-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(m_Path);
    }
    ~TempFolder() {
        // With an error code remove_all reports failure without throwing a filesystem error out of
        // the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(m_Path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string Path() const { return m_Path.string(); }
    std::string Write(const std::string& name, const std::string& text) const {
        const auto file = m_Path / name;
        // The temporary stream closes at the end of this statement, so the text is written before
        // the path is returned. Subfolders in name must already exist, and an existing file is
        // overwritten.
        std::ofstream(file) << text;
        return file.string();
    }

private:
    std::filesystem::path m_Path;
};

}  // namespace testsupport
