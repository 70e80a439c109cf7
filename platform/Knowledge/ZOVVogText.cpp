/*
 * Reads and writes numbers with from_chars and to_chars, which ignore the locale, and compares and
 * trims text byte by byte. The functions share no state.
 */
#include "ZOVVogText.h"

#include <charconv>
#include <cmath>
#include <cstring>

bool ZOVVogReadNumber(const std::string& iText, size_t& ioPos, double& oValue, bool iSigned) {
  size_t p = ioPos, n = iText.size();
  auto digit = [&](size_t i) { return i < n && iText[i] >= '0' && iText[i] <= '9'; };
  size_t start = p;
  if (iSigned && p < n && (iText[p] == '+' || iText[p] == '-')) ++p;
  size_t intStart = p;
  while (digit(p)) ++p;
  bool hasInt = p > intStart, hasFrac = false;
  // A digit on either side of the point is enough: "5." and ".5" are read, a lone "." is not.
  if (p < n && iText[p] == '.') {
    size_t f = p + 1;
    while (digit(f)) ++f;
    hasFrac = f > p + 1;
    if (hasInt || hasFrac) p = f;
  }
  if (!hasInt && !hasFrac) return false;
  // The exponent is taken only if digits follow. In "2em" the scan stops after "2" and leaves "em"
  // to the caller.
  if (p < n && (iText[p] == 'e' || iText[p] == 'E')) {
    size_t e = p + 1;
    if (e < n && (iText[e] == '+' || iText[e] == '-')) ++e;
    if (digit(e)) {
      while (digit(e)) ++e;
      p = e;
    }
  }
  // from_chars takes no leading '+'.
  size_t from = (iText[start] == '+') ? start + 1 : start;
  double v = 0.0;
  auto res = std::from_chars(iText.data() + from, iText.data() + p, v);
  // On failure neither oValue nor ioPos has been touched, so the caller can try another reading
  // from the same position.
  if (res.ec != std::errc() || res.ptr != iText.data() + p || !std::isfinite(v)) return false;
  oValue = v;
  ioPos = p;
  return true;
}

std::string ZOVVogFormatNumber(double iValue) {
  if (!std::isfinite(iValue)) return std::isnan(iValue) ? "nan" : (iValue > 0 ? "inf" : "-inf");
  if (iValue == 0.0) return "0";  // also -0
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, iValue, std::chars_format::general, 10);
  return std::string(buf, res.ptr);  // as printf "%.10g"
}

bool ZOVVogSameText(const std::string& iA, const std::string& iB) {
  if (iA.size() != iB.size()) return false;
  for (size_t i = 0; i < iA.size(); ++i) {
    char a = iA[i], b = iB[i];
    // Only A to Z are folded; other bytes, such as those of accented letters, must match exactly.
    if (a >= 'A' && a <= 'Z') a = char(a - 'A' + 'a');
    if (b >= 'A' && b <= 'Z') b = char(b - 'A' + 'a');
    if (a != b) return false;
  }
  return true;
}

std::string ZOVVogTrim(const std::string& iText) {
  size_t b = iText.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return std::string();
  size_t e = iText.find_last_not_of(" \t\r\n");
  return iText.substr(b, e - b + 1);
}
