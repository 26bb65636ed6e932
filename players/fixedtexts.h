#pragma once
// Texts made once from a table of Latin-1 words and kept for the whole run.
// Their characters are not reference-counted (the QStrings only point at
// them), so threads that copy the same word never touch a shared count.
// The object must be built in place (a function-local static) and never
// moved: the texts point into it.

#include <QString>
#include <array>
#include <cstddef>
#include <string>

template <std::size_t N>
class FixedTexts {
public:
    explicit FixedTexts(const std::array<const char*, N>& latin1) {
        for (std::size_t i = 0; i < N; ++i) {
            for (const char* c = latin1[i]; *c != '\0'; ++c) chars_[i] += static_cast<char16_t>(static_cast<unsigned char>(*c));
            texts_[i] = QString::fromRawData(reinterpret_cast<const QChar*>(chars_[i].data()),
                                             static_cast<qsizetype>(chars_[i].size()));
        }
    }
    FixedTexts(const FixedTexts&) = delete;
    FixedTexts& operator=(const FixedTexts&) = delete;

    const QString& operator[](std::size_t i) const { return texts_[i]; }
    const std::array<QString, N>& all() const { return texts_; }

private:
    std::array<std::u16string, N> chars_;
    std::array<QString, N> texts_;
};
