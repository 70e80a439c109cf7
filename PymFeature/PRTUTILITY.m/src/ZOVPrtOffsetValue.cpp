// The offset of a setback.
#include "ZOVPrtOffsetValue.h"

#include "ZOVISpecAttrAccess.h"
#include "ZOVISpecAttribute.h"
#include "ZOVISpecObject.h"

namespace {
const char* const kOffset = "OffsetValue";
}

HRESULT ZOVPrtSetOffsetValue(const ZOVISpecObject_var& iSetback, double iValue) {
  ZOVISpecAttrAccess_var access(iSetback.get());
  if (!iSetback || !access) return E_FAIL;
  ZOVISpecAttribute_var offset = iSetback->GetAttribute(kOffset);
  // The first set creates the attribute as a double; later sets find it and just overwrite the
  // value.
  if (!offset) offset = iSetback->AddAttribute(kOffset, tk_double, 1);
  if (!offset) return E_FAIL;
  return SUCCEEDED(access->SetDouble(offset.get(), iValue, 0)) ? S_OK : E_FAIL;
}

HRESULT ZOVPrtGetOffsetValue(const ZOVISpecObject_var& iSetback, double& oValue) {
  ZOVISpecAttrAccess_var access(iSetback.get());
  ZOVISpecAttribute_var offset = iSetback ? iSetback->GetAttribute(kOffset) : ZOVISpecAttribute_var();
  double value = 0.0;
  // A missing attribute and one without a value both fail, so a stored 0.0 can be told from an
  // offset that was not set.
  if (!access || !offset || !offset->HasValue() || FAILED(access->GetDoubleValue(offset.get(), value, 0))) return E_FAIL;
  // Written last, so a failed read keeps the caller's value.
  oValue = value;
  return S_OK;
}
