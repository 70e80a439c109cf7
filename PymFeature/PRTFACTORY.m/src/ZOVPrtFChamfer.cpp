/*
 * Creates a chamfer as a parent feature with one ribbon child per distinct element. The chamfer is
 * instantiated and placed by its context, then the container's public factory makes the ribbons,
 * which are filled and listed in turn, and the stamp closes the work. A host error on the way
 * removes the chamfer and passes on to the caller.
 */
#include "ZOVPrtFChamfer.h"

#include "ZOVIChamfer.h"
#include "ZOVIPrtChamferRibbon.h"
#include "ZOVIPrtFactory.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtBRepListServices.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtFRecipe.h"

ZOVISpecObject_var& ZOVPrtFChamfer::CreateChamfer(ZOVISpecObject_var& oChamfer, ZOVIContainer_var iContainer,
                                                  const ZOVListValZOVISpecObject_var* iElements, int iPropagation,
                                                  int iMode, double iFirstValue, double iSecondValue,
                                                  int iReferenceFace, ZOVISpecObject_var iTarget, int iContext) {
  // Makes only the generic start-up available; it must precede the lookup of the chamfer's own
  // type, which derives from it.
  LoadStartUp(iContainer);
  LookUpStartUp(iContainer, strChamfer);
  oChamfer = Instanciate(iContainer, strChamfer);
  if (!oChamfer) return oChamfer;
  // Declared outside the try block, so on an error the removal below runs while the insertion is
  // still open; it closes afterwards.
  InsertionScope insertion(oChamfer);
  try {
    ZOVIChamfer_var chamfer(oChamfer.get());
    // Context 0 goes to the procedural view and the others are placed by context, except 5, which
    // is neither recorded nor placed here.
    if (iContext == 0) {
      if (chamfer) chamfer->SetChamferContext(iContext);
      ZOVPrtFRecipe::InsertInProceduralView(oChamfer, iTarget);
    } else if (iContext != 5) {
      if (chamfer) chamfer->SetChamferContext(iContext);
      ZOVPrtFRecipe::InsertInContext(oChamfer, iTarget, iContext);
    }
    ZOVIPrtFactory_var factory(iContainer.get());
    ZOVISpecAttrAccess_var access(oChamfer.get());
    // Thrown inside the try block, so the chamfer is removed here too.
    if (!factory || !access) ZOVThrowNullPointer();
    // An element listed twice is one element: one ribbon each.
    const ZOVListValZOVISpecObject_var elements = iElements ? ZOVPrtDistinctElements(*iElements) : ZOVListValZOVISpecObject_var();
    // A null list still makes one ribbon, without elements, whereas an empty list makes none. A
    // list A, B, A gives two ribbons.
    const int n = iElements ? elements.Size() : 1;
    for (int i = 1; i <= n; ++i) {
      ZOVISpecObject_var made = factory->CreateChamferRibbon();
      ZOVIPrtChamferRibbon_var ribbon(made.get());
      if (!ribbon) ZOVThrow(new ZOVPrtInternalError("PrtInt1"));
      ZOVPrtFRecipe::AddChild(oChamfer, made);
      // The mode goes straight into the attribute of every ribbon; the interface's SetMode is
      // called for the first one only.
      ZOVISpecAttrAccess_var(made.get())->SetInteger(ZOVKeySetPym::GetKeyChamferRibbonMode(), iMode);
      // Only the first ribbon receives the two values: with three elements, ribbons 2 and 3 get
      // mode, propagation and reference face but no values.
      if (i == 1) {
        ribbon->SetFirstValue(iFirstValue);
        ribbon->SetSecondValue(iSecondValue);
      }
      if (iElements) {
        ZOVListValZOVISpecObject_var one;
        one.Append(elements[i]);
        ribbon->AddObjects(one);
      }
      ribbon->SetPropagation(iPropagation);
      ribbon->SetReferenceFace(iReferenceFace);
      access->SetSpecObject(ZOVKeySetPym::GetKeyChamferRibbonList(), made.get(), 0);
      // Runs once the ribbon is a child, has its values and is in the chamfer's list.
      if (i == 1) ribbon->SetMode(iMode);
    }
    ZOVPrtFRecipe::Stamp(oChamfer);
  } catch (ZOVError*) {
    ZOVPrtFRecipe::Remove(oChamfer);
    throw;
  }
  return oChamfer;
}

void ZOVPrtFChamfer::LoadStartUp(ZOVIContainer_var iContainer) { MakeSureOfGenericStartUp(iContainer, "MfContextualFeature"); }
