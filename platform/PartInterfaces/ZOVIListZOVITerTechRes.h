#ifndef ZOVIListZOVITerTechRes_h
#define ZOVIListZOVITerTechRes_h
// Lists of technological results as the technological-result library hands them out: a count and
// the item at a 0-based index (null beyond the count).
//   ZOVIListZOVITerTechRes: technological results.
//   ZOVIListZOVITerTechResToPropagate: technological results to propagate.
#include <vector>

#include "ZOVClassMacros.h"

#define ZOVIListZOVITerTechRes_OPS(X) \
  X(int, Size, (), ())                \
  X(ZOVBaseUnknown_var, Item, (int iIndex), (iIndex))
#define ZOVIListZOVITerTechRes_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIListZOVITerTechRes_OPS(X)
ZOVDeclareInterface(ZOVIListZOVITerTechRes, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIListZOVITerTechRes_OPS, "")

#define ZOVIListZOVITerTechResToPropagate_OPS(X) \
  X(int, Size, (), ())                           \
  X(ZOVBaseUnknown_var, Item, (int iIndex), (iIndex))
#define ZOVIListZOVITerTechResToPropagate_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIListZOVITerTechResToPropagate_OPS(X)
ZOVDeclareInterface(ZOVIListZOVITerTechResToPropagate, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS,
                    ZOVIListZOVITerTechResToPropagate_OPS, "")

// Lists that can be filled.
class ZOV_EXPORT ZOVListZOVITerTechRes : public ZOVIListZOVITerTechRes {
 public:
  int Size() override { return (int)_items.size(); }
  ZOVBaseUnknown_var Item(int iIndex) override {
    return iIndex >= 0 && iIndex < Size() ? _items[iIndex] : ZOVBaseUnknown_var();
  }
  void Append(const ZOVBaseUnknown_var& iItem) { _items.push_back(iItem); }

 private:
  std::vector<ZOVBaseUnknown_var> _items;
};

class ZOV_EXPORT ZOVListZOVITerTechResToPropagate : public ZOVIListZOVITerTechResToPropagate {
 public:
  int Size() override { return (int)_items.size(); }
  ZOVBaseUnknown_var Item(int iIndex) override {
    return iIndex >= 0 && iIndex < Size() ? _items[iIndex] : ZOVBaseUnknown_var();
  }
  void Append(const ZOVBaseUnknown_var& iItem) { _items.push_back(iItem); }

 private:
  std::vector<ZOVBaseUnknown_var> _items;
};

// A new empty list (one reference, for the caller); S_OK.
ZOV_EXPORT HRESULT ZOVCreateZOVIListZOVITerTechResToPropagate(ZOVIListZOVITerTechResToPropagate*& oList);

#endif
