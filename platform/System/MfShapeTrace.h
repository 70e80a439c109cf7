#ifndef MfShapeTrace_h
#define MfShapeTrace_h
// Named trace channels. A channel is active when its activation value is non-zero: set by a test,
// or by the environment variable ZOV_TRACE naming the channel (or "all"). Lines written while
// active go to stderr and the last ones are kept for inspection.
#include <string>
#include <vector>
#include "ZOVTypes.h"

class ZOV_EXPORT MfShapeTrace {
 public:
  explicit MfShapeTrace(const char* iChannel);
  ~MfShapeTrace();
  const char* GetChannel() const { return _channel.c_str(); }
  int IsActive() const { return _active; }
  void SetActive(int iValue) { _active = iValue; }
  // Writes a line when the channel is active.
  void DumpNow(const std::string& iLine);
  const std::vector<std::string>& Lines() const { return _lines; }
  void Clear() { _lines.clear(); }
  // Live channel of that name, or null.
  static MfShapeTrace* Find(const char* iChannel);

 private:
  std::string _channel;
  std::vector<std::string> _lines;
  int _active = 0;
};

#endif
