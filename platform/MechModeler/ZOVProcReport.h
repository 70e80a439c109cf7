#ifndef ZOVProcReport_h
#define ZOVProcReport_h
// The procedural report object of a feature's report being built (ZOVIMfProcReport::GetProcReport),
// and its topological report: the operator kind the build declares for the journal it fills (an
// operator family and a variant, e.g. a thickness or a thread's rebuilt shape). The kind is kept from
// the setting until the next report is created, so that the stored result can tell which operator
// filled its journal.
#include "ZOVTypes.h"

class ZOV_EXPORT ZOVTopReport {
 public:
  // The operator family and variant of the journal (both >= 0; else ignored).
  void SetOperatorType(int iFamily, int iVariant);
  // 1 when a type was set since the report was created.
  int HasOperatorType() const { return _set ? 1 : 0; }
  int GetOperatorFamily() const { return _family; }
  int GetOperatorVariant() const { return _variant; }
  void Reset();

 private:
  bool _set = false;
  int _family = 0, _variant = 0;
};

class ZOV_EXPORT ZOVProcReport {
 public:
  // The topological report of this procedural report (borrowed, never null).
  ZOVTopReport* GetTopReport() { return &_top; }
  // A new report starts with no operator type.
  void Reset() { _top.Reset(); }

 private:
  ZOVTopReport _top;
};

#endif
