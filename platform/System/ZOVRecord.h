#ifndef ZOVRecord_h
#define ZOVRecord_h
// The host's capture-and-replay record: whether the session is being captured or replayed, and the
// software levels recorded under a name. There is no main record until one is made (a test hook).
#include <map>
#include <string>

#include "ZOVTypes.h"

class ZOV_EXPORT ZOVRecord {
 public:
  // The main record, or null.
  static ZOVRecord* GetMain();
  // Test hooks: a new main record (neither capturing nor replaying, nothing recorded) in place of any
  // other, and none again.
  static ZOVRecord* CreateMainForTests();
  static void DeleteMainForTests();

  int IsCapture() const { return _capture; }
  int IsReplay() const { return _replay; }
  // 1 and the level recorded under the name; 0, the level untouched, when none is.
  int GetSoftwareRecordLevel(const char* iName, int& oLevel) const;

  void SetCapture(int iCapture) { _capture = iCapture ? 1 : 0; }
  void SetReplay(int iReplay) { _replay = iReplay ? 1 : 0; }
  void SetSoftwareRecordLevel(const char* iName, int iLevel) { _levels[iName ? iName : ""] = iLevel; }

 private:
  int _capture = 0, _replay = 0;
  std::map<std::string, int> _levels;
};

#endif
