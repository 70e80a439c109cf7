/*
 * Answers, for sewing, closing and split features, whether a copy keeps its colour, as a flag in
 * oKeep plus a return code. The container type is checked first, then the part's graphic behaviour
 * mode decides whether the ColorMode attribute counts.
 */
#include "ZOVEMmiGenerCopyBehaviorShape.h"

#include "ZOVIMmi3DShapeGPAndVisuBehaviors.h"
#include "ZOVIPrtContainer.h"
#include "ZOVISpecObject.h"
#include "ZOVOmbDocumentServices.h"

ZOVImplementClassExtending(ZOVEMmiGenerCopyBehaviorShape, DataExtension, ZOVMmrGenerCopyBehaviorAdapter, "SewSurface",
                           "CloseSurface", "Split");
ZOVImplementBOA(ZOVIMmiGenerCopyBehavior, ZOVEMmiGenerCopyBehaviorShape);

ZOVEMmiGenerCopyBehaviorShape::ZOVEMmiGenerCopyBehaviorShape() = default;
ZOVEMmiGenerCopyBehaviorShape::~ZOVEMmiGenerCopyBehaviorShape() = default;

HRESULT ZOVEMmiGenerCopyBehaviorShape::GetCopyColorBehavior(int& oKeep) {
  ZOVBaseUnknown* feature = GetImpl();
  ZOVISpecObject_var spec(feature);
  ZOVIContainer_var container = spec ? spec->GetFeatContainer() : ZOVIContainer_var();
  if (container && !ZOVOmbIsQelINJubData(ZOVOmbObjectNavigation::GetComponent(container))) {
    oKeep = 0;
    return S_OK;
  }

  ZOVIPrtContainer_var prtContainer(container.get());
  ZOVIMmi3DShapeGPAndVisuBehaviors_var part(prtContainer ? prtContainer->GetPart().get() : nullptr);
  int mode = part ? part->GetGraphicBehaviorMode() : 0;

  // The flag is set even when E_FAIL is returned: 1 without a ColorMode attribute, 0 when there is
  // one but the mode is not 2.
  oKeep = 1;
  HRESULT rc = E_FAIL;
  ZOVISpecAttrAccess_var access(feature);
  ZOVISpecAttrKey* key = access ? access->GetAttrKey("ColorMode") : nullptr;
  if (key && access->HasAttribute(key)) {
    if (mode == 2) {
      int value = 0;
      // A failed read keeps the default of 1 and still returns S_OK.
      if (SUCCEEDED(access->GetIntegerValue(key, value))) oKeep = value ? 1 : 0;
      rc = S_OK;
    } else {
      oKeep = 0;
    }
  }
  return rc;
}
