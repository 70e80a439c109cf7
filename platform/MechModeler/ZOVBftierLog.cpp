/*
 * Keeps a bounded history of error records; a capacity of zero records nothing.
 */
#include "ZOVBftierLog.h"

void ZOVBftierLog::Enter(int iCode, const char* iText, int iLine, const char* iFile) {
  if (!_capacity) return;
  if (_records.size() >= _capacity) _records.erase(_records.begin());
  _records.push_back({iCode, iText ? iText : "", iLine, iFile ? iFile : ""});
}
