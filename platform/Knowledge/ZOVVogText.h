#ifndef ZOVVogText_h
#define ZOVVogText_h
// Numbers in texts of the knowledge engine, independent of the process locale.
#include <string>
#include "ZOVTypes.h"

// Reads a decimal number at iText[ioPos] ([+-] digits [. digits] [e [+-] digits]); on success
// moves ioPos past it. No sign is read when iSigned is false. Infinities, NaN and hexadecimal
// forms are not numbers here; nor is a value that overflows.
ZOV_EXPORT bool ZOVVogReadNumber(const std::string& iText, size_t& ioPos, double& oValue, bool iSigned = true);
// Shortest text of a value with at most 10 significant digits ("20", "6.6", "0.0254", "1e-07").
ZOV_EXPORT std::string ZOVVogFormatNumber(double iValue);
// ASCII case-insensitive comparison.
ZOV_EXPORT bool ZOVVogSameText(const std::string& iA, const std::string& iB);
// Text without leading and trailing blanks.
ZOV_EXPORT std::string ZOVVogTrim(const std::string& iText);

#endif
