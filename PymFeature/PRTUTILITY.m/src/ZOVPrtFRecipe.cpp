/*
 * Creates, places, links and removes features through the interfaces they answer. PlaceAndComplete
 * ties the steps together: it opens an insertion, places the feature, lets the caller's function
 * fill it in, stamps it and closes the insertion. SetReference and SetOwned write an attribute and
 * may also make the value a child through AddChild. Both PartDefault overloads read the part's
 * attributes through one template.
 */
#include "ZOVPrtFRecipe.h"

#include <type_traits>

#include "LifeCycleObject.h"
#include "ZOVICutAndPastable.h"
#include "ZOVIDescendants.h"
#include "ZOVIMfBRep.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtPart.h"
#include "ZOVIPrtProceduralView.h"
#include "ZOVISpecObject.h"
#include "ZOVIShapeUtilities.h"
#include "ZOVMecModServices.h"
#include "ZOVMfAlgoConfigServices.h"

ZOVIMmiInsertionOperation_var ZOVPrtFRecipe::OpenInsertion(const ZOVISpecObject_var& iFeature) {
  ZOVIMmiInsertionOperation_var operation;
  if (!iFeature) return operation;
  if (FAILED(ZOVMmiServicesAccess::CreateMmiInsertionOperation(operation)) || !operation) return ZOVIMmiInsertionOperation_var();
  operation->Start();
  operation->SetFeature(iFeature.get());
  return operation;
}

// Clearing the handle makes a second call harmless, and a null operation from OpenInsertion is
// accepted too.
void ZOVPrtFRecipe::CloseInsertion(ZOVIMmiInsertionOperation_var& ioOperation) {
  if (!ioOperation) return;
  ioOperation->End();
  ioOperation = nullptr;
}

HRESULT ZOVPrtFRecipe::InsertInProceduralView(const ZOVISpecObject_var& iFeature, const ZOVISpecObject_var& iTarget) {
  ZOVIPrtProceduralView_var view(iFeature.get());
  if (!view) return E_FAIL;
  return view->InsertInProceduralView(iTarget);
}

HRESULT ZOVPrtFRecipe::InsertInContext(const ZOVISpecObject_var& iFeature, const ZOVISpecObject_var& iTarget,
                                       int iContext) {
  ZOVIShapeUtilities_var utilities(iFeature.get());
  if (!utilities) return E_FAIL;
  return utilities->InsertIntoValidTool(ZOVBaseUnknown_var(iTarget.get()), iContext);
}

// The caller's handle is cleared even when the object has no life cycle; PlaceAndComplete relies
// on this to return null after a failed placement.
void ZOVPrtFRecipe::Remove(ZOVISpecObject_var& ioFeature) {
  LifeCycleObject_var life(ioFeature.get());
  if (life) life->remove(0);
  ioFeature = nullptr;
}

bool ZOVPrtFRecipe::Delete(const ZOVISpecObject_var& iFeature) {
  ZOVICutAndPastable_var deletion(iFeature ? iFeature->GetFeatContainer().get() : nullptr);
  if (!deletion) return false;
  ZOVListValZOVBaseUnknown_var objects, none;
  objects.Append(ZOVBaseUnknown_var(iFeature->GetImpl()));
  // The extraction fills the list that Remove then works on, so it must come first; if it fails,
  // nothing is deleted.
  if (!deletion->BoundaryExtract(objects, &none, nullptr)) return false;
  return deletion->Remove(objects, nullptr) != 0;
}

HRESULT ZOVPrtFRecipe::AddChild(const ZOVISpecObject_var& iFeature, const ZOVISpecObject_var& iChild) {
  ZOVIDescendants_var children(iFeature.get());
  if (!children || !iChild) return E_FAIL;
  return children->AddChild(iChild.get());
}

HRESULT ZOVPrtFRecipe::SetReference(const ZOVISpecObject_var& iFeature, ZOVISpecAttrKey* iKey,
                                    const ZOVISpecObject_var& iValue, int iAggregateBRep) {
  ZOVISpecAttrAccess_var access(iFeature.get());
  if (!access) return E_FAIL;
  HRESULT rc = access->SetSpecObject(iKey, iValue.get(), 0, 0);
  // Only a B-rep value is made a child, and only on request; another feature stays where it is and
  // is merely pointed to. The result returned is that of writing the attribute.
  if (iAggregateBRep && iValue) {
    ZOVIMfBRep_var brep(iValue.get());
    if (brep) AddChild(iFeature, iValue);
  }
  return rc;
}

HRESULT ZOVPrtFRecipe::SetOwned(const ZOVISpecObject_var& iFeature, ZOVISpecAttrKey* iKey,
                                const ZOVISpecObject_var& iChild) {
  ZOVISpecAttrAccess_var access(iFeature.get());
  if (!access) return E_FAIL;
  HRESULT rc = access->SetSpecObject(iKey, iChild.get(), 0, 0);
  if (iChild) AddChild(iFeature, iChild);
  return rc;
}

void ZOVPrtFRecipe::Stamp(const ZOVISpecObject_var& iFeature) {
  if (!iFeature) return;
  ZOVMfAlgoConfigServices::CreateConfigurationData(iFeature.get());
  ZOVMecModServices::SetSolidDeactivateWithResult(iFeature.get());
}

namespace {

template <class T>
T ReadPartDefault(const ZOVIContainer_var& iContainer, const char* iName, T iFallback) {
  ZOVIPrtContainer_var container(iContainer.get());
  ZOVIPrtPart_var part(container ? container->GetPart().get() : nullptr);
  ZOVISpecObject_var holder = part ? part->GetAttributeHolder() : ZOVISpecObject_var();
  ZOVISpecAttrAccess_var access(holder.get());
  ZOVISpecAttrKey* key = access ? access->GetAttrKey(iName) : nullptr;
  // The fallback also serves when the attribute exists but has no value set.
  if (!key || !access->HasAttribute(key) || !access->TestAttributeValue(key)) return iFallback;
  T value = iFallback;
  // The choice is made at compile time because the accessors take references of different types:
  // the untaken call would not compile for T.
  if constexpr (std::is_same<T, int>::value)
    access->GetIntegerValue(key, value);
  else
    access->GetDoubleValue(key, value);
  return value;
}

}  // namespace

double ZOVPrtFRecipe::PartDefault(const ZOVIContainer_var& iContainer, const char* iName, double iFallback) {
  return ReadPartDefault(iContainer, iName, iFallback);
}

// The fallback's type picks the overload: 1 reads an integer attribute, 1.0 a real one.
int ZOVPrtFRecipe::PartDefault(const ZOVIContainer_var& iContainer, const char* iName, int iFallback) {
  return ReadPartDefault(iContainer, iName, iFallback);
}

ZOVISpecObject_var ZOVPrtFRecipe::PlaceAndComplete(ZOVISpecObject_var iFeature, const ZOVISpecObject_var& iTarget,
                                                   int iContext,
                                                   const std::function<void(const ZOVISpecObject_var&)>& iComplete) {
  if (!iFeature) return iFeature;
  // A null insertion does not stop the work: the feature is still placed and completed.
  ZOVIMmiInsertionOperation_var insertion = OpenInsertion(iFeature);
  try {
    // A feature without the shape utilities is not placed here.
    if (ZOVIShapeUtilities_var(iFeature.get()) && FAILED(InsertInContext(iFeature, iTarget, iContext))) {
      // Remove clears the local handle, so the caller receives null. The feature goes while the
      // insertion is still open, here and in the handler below.
      Remove(iFeature);
      CloseInsertion(insertion);
      return iFeature;
    }
    iComplete(iFeature);
    Stamp(iFeature);
  } catch (ZOVError*) {
    Remove(iFeature);
    CloseInsertion(insertion);
    // The error goes on to the caller once the half-made feature is gone and the insertion closed.
    throw;
  }
  CloseInsertion(insertion);
  return iFeature;
}
