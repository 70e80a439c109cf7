#include "ZOVPrtFUserPatt.h"

#include "ZOVIPrtFactory.h"
#include "ZOVKeySetPym.h"
#include "ZOVMechModNames.h"
#include "ZOVPrtFPattern.h"
#include "ZOVPrtFRecipe.h"
#include "ZOVIMfBRep.h"
#include "ZOVISketch.h"
#include "ZOVIUserPatt.h"
#include "ZOVPrtPatternNames.h"
#include "ZOVPrtStartUpNames.h"

ZOVISpecObject_var ZOVPrtFUserPatt::GetStartUp(const ZOVIContainer_var& iContainer) {
  MakeSureOfGenericStartUp(iContainer, MfFormFeature);
  return LookUpStartUp(iContainer, strUserPattern);
}

ZOVISpecObject_var ZOVPrtFUserPatt::CreateUserPatt(const ZOVIContainer_var& iContainer, const ZOVISpecObject_var& iItem,
                                                   int iCount, const ZOVListValZOVISpecObject_var& iPositions,
                                                   const ZOVISpecObject_var& iStep, int iContext) {
  GetStartUp(iContainer);
  return ZOVPrtFPattern::Make(
      iContainer, strUserPattern, StrUserPatt, ZOVKeySetPym::GetKeyUserPatternDesignIntent(),
      [&](const ZOVISpecObject_var& pattern, const ZOVISpecAttrAccess_var& access) {
        ZOVPrtFRecipe::SetReference(pattern, ZOVKeySetPym::GetKeyUserPatternItem(), iItem);
        ZOVISpecAttrKey* positions = ZOVKeySetPym::GetKeyUserPatternListSpec();
        int n = 0;
        // A B-rep position is aggregated under the pattern.
        for (const ZOVISpecObject_var& p : iPositions) {
          if (!p) continue;
          access->InsertSpecObject(positions, p.get(), ++n);
          if (ZOVIMfBRep_var(p.get())) ZOVPrtFRecipe::AddChild(pattern, p);
          // A sketch gives the pattern its vertices and their instance numbers.
          if (ZOVISketch_var(p.get()))
            if (ZOVIUserPatt_var user = ZOVIUserPatt_var(pattern.get())) user->ComputeVertexList(p);
        }
        ZOVPrtFRecipe::SetReference(pattern, ZOVKeySetPym::GetKeyUserPatternStepElt(), iStep);

        ZOVIVogParmFactory_var parms(iContainer.get());
        ZOVPrtFPattern::Hold(pattern, ZOVKeySetPym::GetKeyUserPatternNbCopy(),
                             ZOVPrtFPattern::Ranged(parms, ZOVPrtFPattern::Integer(parms, strNbCopy, iCount < 1 ? 1 : iCount),
                                                    1.0, true, 2.0, false, 1.0));

        ZOVIPrtFactory_var factory(iContainer.get());
        ZOVPrtFRecipe::SetOwned(pattern, ZOVKeySetPym::GetKeyUserPatternSite(), factory->CreateSite());
        access->SetSpecObject(ZOVKeySetPym::GetKeyUserPatternShape(), ZOVPrtFPattern::InternalShape(iContainer).get(), 0);
      },
      iItem, iContext);
}
