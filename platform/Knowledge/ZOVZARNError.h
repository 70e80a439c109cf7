#ifndef ZOVZARNError_h
#define ZOVZARNError_h
// Knowledge errors and the knowledge error manager.
//
// A ZOVZARNError carries its message, the object at fault (held), a severity and two source
// texts. Errors are raised through the manager:
//
//   ZOVLifErrorManager* mgr = ZOVLifErrorManager::Instance();
//   if (mgr) {
//     mgr->BeginErrorBlock();
//     ZOVZARNError* err = new ZOVZARNError(message, parm, 2, " ", " ");
//     mgr->ErrorThrow(err);   // inside a block: kept by the manager, nothing is thrown
//     mgr->EndErrorBlock(1);  // 1 keeps the block's errors in the manager's report, 0 drops them
//     err->Release();
//   }
//
// Outside a block ErrorThrow keeps the error in the report at once. The manager never throws:
// knowledge errors are reported, and the operation that raised them goes on.
#include <vector>
#include "ZOVError.h"
#include "ZOVVogTypes.h"

class ZOV_EXPORT ZOVZARNError : public ZOVError {
  ZOVDeclareError(ZOVZARNError, ZOVError)
 public:
  ZOVZARNError(const ZOVUnicodeString& iMessage, ZOVBaseUnknown* iObjectAtFault, int iSeverity,
               const ZOVUnicodeString& iSource1, const ZOVUnicodeString& iSource2);
  ~ZOVZARNError() override;

  // Borrowed; the error holds a reference until it goes.
  ZOVBaseUnknown* GetObjectAtFault() const { return _object; }
  int GetSeverity() const { return _severity; }
  const ZOVUnicodeString& GetSource1() const { return _source1; }
  const ZOVUnicodeString& GetSource2() const { return _source2; }

 private:
  ZOVBaseUnknown* _object = nullptr;
  int _severity = 0;
  ZOVUnicodeString _source1, _source2;
};

class ZOV_EXPORT ZOVZARNErrorManagerBase {
 public:
  virtual ~ZOVZARNErrorManagerBase();
  // Blocks nest; errors raised inside go to the report when the outermost block ends with 1.
  virtual void BeginErrorBlock();
  virtual void EndErrorBlock(int iKeep);
  int IsInErrorBlock() const { return _depth > 0; }
  // Keeps the error (a reference is added): with the block's errors inside a block, in the
  // report outside one. A null error does nothing.
  virtual void ErrorThrow(ZOVZARNError* iError);

  // The report: errors kept so far (borrowed), oldest first.
  int GetErrorCount() const { return (int)_kept.size(); }
  ZOVZARNError* GetError(int iPosition) const;  // 1-based; null outside
  void ClearErrors();

 protected:
  ZOVZARNErrorManagerBase() = default;

 private:
  int _depth = 0;
  std::vector<ZOVZARNError*> _pending, _kept;
};

class ZOV_EXPORT ZOVLifErrorManager : public ZOVZARNErrorManagerBase {
 public:
  // The process's manager (borrowed); null while it is made unavailable.
  static ZOVLifErrorManager* Instance();
  // Test hook: 0 makes Instance answer null (the manager keeps its report), 1 restores it.
  static void SetAvailable(int iAvailable);

 private:
  ZOVLifErrorManager() = default;
};

// Raises a knowledge error of the engine's own: message of the key in the catalog
// "ZOVKnowledge" with one parameter, inside a block of its own, kept in the report.
// Nothing happens while the manager is unavailable.
ZOV_EXPORT void ZOVVogRaiseKnowledgeError(const char* iKey, const ZOVUnicodeString& iParameter,
                                          ZOVBaseUnknown* iObjectAtFault, int iSeverity);

#endif
