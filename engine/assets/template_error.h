#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// A malformed or incomplete asset: names the file, the place inside it (a JSON pointer such
// as "/children/0/components/1/fields/speed") and what was expected there.
class TemplateError : public std::runtime_error {
public:
    TemplateError(const std::string& file, const std::string& path, const std::string& expected)
        : std::runtime_error(file + ": " + (path.empty() ? std::string("/") : path) +
                             ": expected " + expected),
          m_File(file),
          m_Path(path) {}
    const std::string& File() const { return m_File; }
    const std::string& Path() const { return m_Path; }

private:
    std::string m_File;
    std::string m_Path;
};

}  // namespace engine
