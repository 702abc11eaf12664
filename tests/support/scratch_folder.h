/*
 * Gives a test a private directory for its files: the constructor empties and creates it, the
 * static helpers move whole files in and out as raw bytes, and the destructor deletes the tree.
 */
#pragma once

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// A fresh folder under the temporary directory, removed with everything in it.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& name)
        : m_Path(std::filesystem::temp_directory_path() /
                 (name + "-" + std::to_string(::getpid()))) {
        // The process id keeps parallel runs apart, but two live objects of the same name in one
        // process share the path, and the later one wipes the earlier one's files here.
        std::filesystem::remove_all(m_Path);
        std::filesystem::create_directories(m_Path);
    }
    ~ScratchFolder() { std::filesystem::remove_all(m_Path); }

    std::string File(const std::string& name) const { return (m_Path / name).string(); }
    const std::filesystem::path& Path() const { return m_Path; }

    static void Write(const std::string& file, const std::string& bytes) {
        std::ofstream(file, std::ios::binary) << bytes;
    }
    static std::string Read(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    std::filesystem::path m_Path;
};
