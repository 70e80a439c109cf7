#ifndef ZOVITeskSemiconductorProperties_h
#define ZOVITeskSemiconductorProperties_h
// Semiconductor properties of a body: the material and the region of its result's shape, and a
// contact value on faces of it. The selector chooses the body's shape feature: 1 its result (the
// one InheritProperties works on), 0 its first shape feature; any other value finds nothing.
#include "ZOVClassMacros.h"
#include "ZOVSpecTypes.h"
#include "ZOVTopology.h"

struct ZOVTeskCellProperty {
  ZOVUnicodeString value;
  ZOVCell* face = nullptr;
};

#define ZOVITeskSemiconductorProperties_OPS(X)                                                                    \
  X(HRESULT, GetMaterial, (int* iSelector, ZOVUnicodeString& oMaterial), (iSelector, oMaterial))                  \
  X(HRESULT, GetRegion, (int* iSelector, ZOVUnicodeString& oRegion), (iSelector, oRegion))                        \
  /* A new array (delete[] by the caller) of the faces with a contact, in the body's face order. */              \
  X(HRESULT, GetContacts, (int* iSelector, ZOVTeskCellProperty*& oContacts, int& oCount), (iSelector, oContacts, oCount)) \
  X(HRESULT, SetMaterial, (int* iSelector, const ZOVUnicodeString& iMaterial), (iSelector, iMaterial))            \
  X(HRESULT, SetRegion, (int* iSelector, const ZOVUnicodeString& iRegion), (iSelector, iRegion))                  \
  X(HRESULT, SetContacts, (int* iSelector, const ZOVTeskCellProperty* iContacts, int iCount), (iSelector, iContacts, iCount)) \
  X(HRESULT, InheritProperties, (), ())
#define ZOVITeskSemiconductorProperties_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVITeskSemiconductorProperties_OPS(X)
ZOVDeclareInterface(ZOVITeskSemiconductorProperties, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS,
                    ZOVITeskSemiconductorProperties_OPS, "")

#endif
