// Default answers for a feature that exposes no parameters to the build.
#define ZOV_FRAMEWORK_NAME "MechModeler"
#include "ZOVIMbiParameterMngt.h"

ZOVImplementAbstractClass(ZOVEMbiParameterMngtAdpt, BOAImplementation, ZOVIMbiParameterMngt, nullptr);

ZOVEMbiParameterMngtAdpt::ZOVEMbiParameterMngtAdpt() = default;
ZOVEMbiParameterMngtAdpt::~ZOVEMbiParameterMngtAdpt() = default;

HRESULT ZOVEMbiParameterMngtAdpt::IsManaged(unsigned char& oFlag) {
  oFlag = 0;
  return S_OK;
}

// The owner and name pointers stay as the caller set them, so they may still point to no list.
HRESULT ZOVEMbiParameterMngtAdpt::ListParameterKeys(ZOVListValZOVISpecAttrKey_var&, int, ZOVListValZOVBaseUnknown_var**,
                                                    ZOVListValZOVUnicodeString**) {
  return S_OK;
}

// S_FALSE passes SUCCEEDED, so compare with S_OK to detect a known name.
HRESULT ZOVEMbiParameterMngtAdpt::ClassifyAttribute(const ZOVUnicodeString&, int& oClass) {
  oClass = ZOVMbiParameterClass_None;
  return S_FALSE;
}
