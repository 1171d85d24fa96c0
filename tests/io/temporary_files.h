#pragma once
// Files in a private temporary folder, removed with it.

#include <QTemporaryDir>
#include <fstream>
#include <iterator>
#include <string>

namespace kurvo::testing {

class TemporaryFiles {
  public:
    std::string Path(const std::string& name) const {
        return folder_.path().toStdString() + "/" + name;
    }
    std::string Write(const std::string& name, const std::string& bytes) const {
        const std::string path = Path(name);
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    static std::string Read(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

  private:
    QTemporaryDir folder_;
};

}  // namespace kurvo::testing
