#pragma once
// A numbered error raised by a component, as the card components report
// them: a number (component-defined errors start at 0x80040000), the
// component's name as source, and a fixed text.

#include <QString>
#include <cstdint>
#include <exception>

namespace platform {

constexpr std::int32_t kComponentErrorBase = static_cast<std::int32_t>(0x80040000u);

class ComponentError : public std::exception {
public:
    ComponentError(std::int32_t number, QString source, QString description)
        : number_(number), source_(std::move(source)), description_(std::move(description)),
          what_(description_.toStdString()) {}

    std::int32_t number() const { return number_; }
    const QString& source() const { return source_; }
    const QString& description() const { return description_; }
    const char* what() const noexcept override { return what_.c_str(); }

private:
    std::int32_t number_;
    QString source_;
    QString description_;
    std::string what_;
};

}  // namespace platform
