// External links of the model's objects.
#include "ZOVOsmExternalServices.h"

#include <cstring>

#include "ZOVVogImpl.h"

HRESULT ZOVOsmExternalServices::Break(ZOVBaseUnknown* iObject, const char* iAttribute, int iMode) {
  if (!iObject || !iAttribute) return E_INVALIDARG;
  ZOVVogSheetImpl* sheet = ZOVVogSheetImpl::From(iObject);
  // The three tests share one answer: a non-sheet, another attribute or another mode gives E_FAIL.
  // The name is matched with its case.
  if (!sheet || std::strcmp(iAttribute, "filepath") != 0 || iMode != 0) return E_FAIL;
  sheet->BreakFileLink();
  return S_OK;
}
