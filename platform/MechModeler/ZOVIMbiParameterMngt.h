#ifndef ZOVIMbiParameterMngt_h
#define ZOVIMbiParameterMngt_h
// What the build infrastructure watches of a feature: whether the feature is managed, the keys of its
// attributes that are parameters (with their owners and names), and the class of an attribute found
// by name. The library's members derive from the adapter, whose answers are the unmanaged ones.
#include "ZOVClassMacros.h"
#include "ZOVISpecAttrKey.h"
#include "ZOVSpecTypes.h"

// Classes of an attribute found by name.
enum ZOVMbiParameterClass {
  ZOVMbiParameterClass_None = 0,
  ZOVMbiParameterClass_Activity = 1,
  ZOVMbiParameterClass_AlgorithmConfiguration = 2,
  ZOVMbiParameterClass_SubFeatureList = 3,
  ZOVMbiParameterClass_Element = 6
};

#define ZOVIMbiParameterMngt_OPS(X)                                                                  \
  X(HRESULT, IsManaged, (unsigned char& oFlag), (oFlag))                                             \
  /* Keys appended to ioKeys; *ioOwners and *ioNames (each may be null) made when they point to    \
     no list. */                                                                                     \
  X(HRESULT, ListParameterKeys,                                                                      \
    (ZOVListValZOVISpecAttrKey_var & ioKeys, int iUnused, ZOVListValZOVBaseUnknown_var** ioOwners,   \
     ZOVListValZOVUnicodeString** ioNames),                                                          \
    (ioKeys, iUnused, ioOwners, ioNames))                                                            \
  /* S_OK, or S_FALSE for a name the feature does not know. */                                      \
  X(HRESULT, ClassifyAttribute, (const ZOVUnicodeString& iName, int& oClass), (iName, oClass))
#define ZOVIMbiParameterMngt_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIMbiParameterMngt_OPS(X)
ZOVDeclareInterface(ZOVIMbiParameterMngt, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIMbiParameterMngt_OPS, "")

class ZOV_EXPORT ZOVEMbiParameterMngtAdpt : public virtual ZOVIMbiParameterMngt {
  ZOVDeclareClass;

 public:
  ZOVEMbiParameterMngtAdpt();
  ~ZOVEMbiParameterMngtAdpt() override;
  // Flag 0; S_OK.
  HRESULT IsManaged(unsigned char& oFlag) override;
  // Nothing appended; S_OK.
  HRESULT ListParameterKeys(ZOVListValZOVISpecAttrKey_var& ioKeys, int iUnused, ZOVListValZOVBaseUnknown_var** ioOwners,
                            ZOVListValZOVUnicodeString** ioNames) override;
  // Class 0; S_FALSE.
  HRESULT ClassifyAttribute(const ZOVUnicodeString& iName, int& oClass) override;
};

#endif
