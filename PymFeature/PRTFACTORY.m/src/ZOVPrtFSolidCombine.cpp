// Creation of solid combines.
#include "ZOVPrtFSolidCombine.h"

#include "ZOVIDescendants.h"
#include "ZOVIPrtAxis1.h"
#include "ZOVIPrtFactory.h"
#include "ZOVIPrtProceduralView.h"
#include "ZOVIPrtProfile.h"
#include "ZOVKeySetPym.h"
#include "ZOVMecModServices.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVPrtStartUpNames.h"

ZOVISpecObject_var ZOVPrtFSolidCombine::CreateSolidCombine(const ZOVIContainer_var& iContainer,
                                                           const ZOVISpecObject_var& iFirst,
                                                           const ZOVISpecObject_var& iSecond) {
  ZOVISpecObject_var feature = Instanciate(iContainer, strSolidCombine);
  if (!feature) return feature;
  {
    InsertionScope insertion(feature);
    ZOVIPrtProceduralView_var(feature.get())->InsertInProceduralView(NULL_var);
    ZOVIPrtFactory_var factory(iContainer.get());
    ZOVIDescendants_var children(feature.get());
    ZOVISpecAttrAccess_var access(feature.get());
    if (access && children) {
      const ZOVISpecObject_var* elements[2] = {&iFirst, &iSecond};
      ZOVISpecAttrKey* profileKeys[2] = {ZOVKeySetPym::GetKeySolidCombineFirstComponentProfile(),
                                         ZOVKeySetPym::GetKeySolidCombineSecondComponentProfile()};
      ZOVISpecAttrKey* directionKeys[2] = {ZOVKeySetPym::GetKeySolidCombineFirstComponentDirection(),
                                           ZOVKeySetPym::GetKeySolidCombineSecondComponentDirection()};
      for (int k = 0; k < 2; ++k) {
        ZOVISpecObject_var profile = factory->CreateProfile();
        access->SetSpecObject(profileKeys[k], profile.get(), 0);
        children->AddChild(profile);
        if (*elements[k]) ZOVIPrtProfile_var(profile.get())->AddElement(*elements[k]);
        ZOVISpecObject_var axis = factory->CreateAxis1();
        access->SetSpecObject(directionKeys[k], axis.get(), 0);
        children->AddChild(axis);
        ZOVIPrtAxis1_var(axis.get())->SetDirectionElement(profile);
      }
    }
  }
  ZOVMfAlgoConfigServices::CreateConfigurationData(feature.get());
  ZOVMecModServices::SetSolidDeactivateWithResult(feature.get());
  return feature;
}
