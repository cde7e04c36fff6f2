#pragma once
// Run-time error numbers raised by the file helpers and answered by the windows with the
// Czech message that belongs to the situation.

#include <QString>
#include <stdexcept>

namespace common {

enum ErrorNumber : int {
    ErrBadCall = 5,        // no file name, bad argument
    ErrTypeMismatch = 13,  // conversion failed
    ErrFileNotFound = 53,
    ErrPermissionDenied = 70,
    ErrPathFileAccess = 75,  // no write access
    ErrPathNotFound = 76,
    ErrInvalidPicture = 481,
};

class RuntimeError : public std::runtime_error {
  public:
    RuntimeError(int number, const QString& what)
        : std::runtime_error(what.toStdString()), number_(number) {}
    int number() const { return number_; }

  private:
    int number_;
};

// 53 when the folder of `path` exists but the file does not, otherwise 76. When the file or
// its folder could not be looked at for another reason (an I/O error of a network share, no
// access), or the file is there after all, 75: it is not missing and must not be taken so.
[[noreturn]] void raiseMissing(const QString& path);

}  // namespace common
