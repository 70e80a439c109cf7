// The part's private factory.
#include "ZOVPrtPrivateFactory.h"

#include <cmath>

#include "ZOVIMfPropagationFactory.h"
#include "ZOVIPrtBooleanFactory.h"
#include "ZOVIPrtFactory.h"
#include "ZOVIPrtContainer.h"
#include "ZOVPrtBooleanNames.h"
#include "ZOVPrtFCloseSurface.h"
#include "ZOVPrtFDefeaturing.h"
#include "ZOVPrtFAutoDraft.h"
#include "ZOVPrtFDraft.h"
#include "ZOVPrtFactory.h"
#include "ZOVPrtFHole.h"
#include "ZOVPrtFAutoFillet.h"
#include "ZOVPrtFCornerSetback.h"
#include "ZOVPrtFCornerVertex.h"
#include "ZOVExtremeScaleServices.h"
#include "ZOVPrtStartUpNames.h"
#include "ZOVPrtFPropagationFactory.h"
#include "ZOVPrtFSkt2DWire.h"
#include "ZOVPrtFSplit.h"
#include "ZOVPrtFThreadAna.h"
#include "ZOVToleranceServices.h"

// Creates part features, such as holes, fillets, drafts, splits and a boolean add, in the object
// that GetImpl() returns. A typical method wraps that object in a container handle, passes it with
// its arguments to a short-lived creation object and returns the feature that object made. Some
// methods then finish the feature by declaring its knowledge type or by adding an attribute whose
// presence or value acts as a flag. No method here depends on an earlier call to another, and the
// class sets up no state of its own in its constructor.
ZOVImplementClass(ZOVPrtPrivateFactory, BOAImplementation, ZOVIPrtPrivateFactory, "ZOVPrtCont");
ZOVImplementBOA(ZOVIPrtPrivateFactory, ZOVPrtPrivateFactory);

namespace {
// RegisterFactory is given no name, so the test for an earlier registration relies on the made
// factory being known to the manager under exactly this name.
const char kPropagationFactoryName[] = "PrtPropagationFactory";
}  // namespace

ZOVPrtPrivateFactory::ZOVPrtPrivateFactory() = default;
ZOVPrtPrivateFactory::~ZOVPrtPrivateFactory() = default;

// ---------------------------------------------------------------------------------------------
// Propagation factory

void ZOVPrtPrivateFactory::InitializePropagationFactory() {
  ZOVIMfPropagFactManager_var manager(GetImpl());
  // Makes repeated calls harmless: once the manager knows the name, no second factory is built.
  // Without a manager the code goes on, but the new factory is not registered and goes away with
  // its handle.
  if (manager && manager->GetFactory(kPropagationFactoryName)) return;
  ZOVPrtFPropagationFactory* made = new ZOVPrtFPropagationFactory;
  ZOVIMfPropagationFactory_var factory(static_cast<ZOVBaseUnknown*>(made));
  // Must come after the handle is built. The handle then holds its own reference, and this call
  // gives up the one that came with new.
  made->Release();  // the interface's reference keeps the factory
  if (manager && factory) manager->RegisterFactory(factory.get());
}

// ---------------------------------------------------------------------------------------------
// 2D wire

ZOVISpecObject_var ZOVPrtPrivateFactory::CreateSkt2DWire(const double iOrigin[3], const double iFirstDirection[3],
                                                         const double iSecondDirection[3], int iMode) {
  // Only null pointers can be detected here; each array must hold three values.
  if (!iOrigin || !iFirstDirection || !iSecondDirection) return NULL_var;
  ZOVIContainer_var container(GetImpl());
  // The model's tolerances are those of its geometric container.
  ZOVIPrtContainer_var part(container.get());
  // The geometric container may be missing, either because the object is no part container or
  // because it returns none. The container itself then supplies the tolerances.
  ZOVBaseUnknown_var geometric = part ? part->GetGeometricContainer() : ZOVBaseUnknown_var();
  ZOVToleranceServices tolerances(geometric ? geometric.get() : container.get());

  const double* a = iFirstDirection;
  const double* b = iSecondDirection;
  // Cross product of the two directions, normal to the plane of the wire. Its length also depends
  // on the lengths of the directions, which are not normalised first.
  const double n[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
  const double norm = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
  // Parallel or zero directions give a norm near 0 and no wire. Written as a negated "greater
  // than", the test also rejects a NaN norm, which "norm <= tolerance" would let through.
  if (!(norm > tolerances.GetToleranceForMathDirectionsNorms())) return NULL_var;
  const double u[3] = {n[0] / norm, n[1] / norm, n[2] / norm};
  // The second direction is rebuilt as u x a, so it is perpendicular to the first, lies on the
  // side of b and takes the length of a. For a = (2,0,0) and b = (1,1,0), n is (0,0,2), u is
  // (0,0,1) and the stored second direction is (0,2,0). The order is first direction, second
  // direction, origin.
  const double values[9] = {a[0],
                            a[1],
                            a[2],
                            u[1] * a[2] - u[2] * a[1],
                            u[2] * a[0] - u[0] * a[2],
                            u[0] * a[1] - u[1] * a[0],
                            iOrigin[0],
                            iOrigin[1],
                            iOrigin[2]};
  ZOVPrtFSkt2DWire creation;
  // The 9 is the length of the values array and has to change with it.
  return creation.CreateSkt2DWire(container, iMode, 9, values);
}

// ---------------------------------------------------------------------------------------------
// Holes in context 5: not placed in the procedural view, no top limit.

namespace {
// Returns a fresh creation object by value, so the context set here never carries over from one
// hole to the next.
ZOVPrtFHole HoleOfContext5() {
  ZOVPrtFHole creation;
  int context = 5;
  creation.InitializeContext(context);
  return creation;
}
// Hands back the handle it was given, so the overloads below can wrap a creation in a single
// return. An empty result comes back empty.
ZOVISpecObject_var Declared(const ZOVISpecObject_var& iHole) {
  ZOVPrtFactory::DeclareKnowledgeType(iHole);
  return iHole;
}
}  // namespace

// The four overloads differ only in how the hole is positioned and oriented; all of them go
// through HoleOfContext5 and then Declared, so a change to either affects every hole made here.
ZOVISpecObject_var ZOVPrtPrivateFactory::CreateHole(const ZOVISpecObject_var& iPointElement,
                                                    const ZOVISpecObject_var& iSupport,
                                                    const ZOVISpecObject_var& iDirection, int iOnSupport) {
  return Declared(HoleOfContext5().CreateHole(ZOVIContainer_var(GetImpl()), iPointElement, iSupport,
                                                            iDirection, iOnSupport));
}
ZOVISpecObject_var ZOVPrtPrivateFactory::CreateHole(const ZOVMathPoint& iPoint, const ZOVISpecObject_var& iFirstReference,
                                                    const ZOVISpecObject_var& iSecondReference,
                                                    const ZOVISpecObject_var& iSupport,
                                                    const ZOVISpecObject_var& iDirection) {
  return Declared(HoleOfContext5().CreateHole(ZOVIContainer_var(GetImpl()), iPoint, iFirstReference,
                                                          iSecondReference, iSupport, iDirection));
}
ZOVISpecObject_var ZOVPrtPrivateFactory::CreateHole(const ZOVISpecObject_var& iSupport,
                                                    const ZOVISpecObject_var& iDirection) {
  return Declared(HoleOfContext5().CreateHole(ZOVIContainer_var(GetImpl()), iSupport, iDirection));
}
ZOVISpecObject_var ZOVPrtPrivateFactory::CreateHole(const ZOVMathPoint& iPoint, const ZOVISpecObject_var& iSupport,
                                                    const ZOVISpecObject_var& iDirection, int iOnSupport) {
  return Declared(
      HoleOfContext5().CreateHole(ZOVIContainer_var(GetImpl()), iPoint, iSupport, iDirection, iOnSupport));
}
ZOVISpecObject_var ZOVPrtPrivateFactory::CreateAutoFillet(const ZOVListValZOVISpecObject_var* iFaces,
                                                          double iRoundRadius, double iFilletRadius,
                                                          const ZOVListValZOVISpecObject_var* iSlivers,
                                                          const ZOVISpecObject_var& iPartElement,
                                                          const ZOVISpecObject_var& iDestination, int iContext) {
  // Only context 1 opens the catalog, and it does so before the creation runs. An object without
  // ZOVIPrtFactory skips this step and the fillet is still attempted.
  if (iContext == 1)
    if (ZOVIPrtFactory_var factory = ZOVIPrtFactory_var(GetImpl())) factory->OpenCatalog();
  return ZOVPrtFAutoFillet().CreateAutoFillet(ZOVIContainer_var(GetImpl()), iFaces, iRoundRadius, iFilletRadius,
                                             iSlivers, iPartElement, iDestination, iContext);
}
// Not placed in the part (context 5).
ZOVISpecObject_var ZOVPrtPrivateFactory::CreateDraftDefault() {
  ZOVIContainer_var container(GetImpl());
  // The null pointers, zeros and empty handles mean that this method supplies no element to the
  // draft.
  ZOVISpecObject_var draft = ZOVPrtFDraft().CreateDraft(container, nullptr, 0, nullptr, 0, ZOVISpecObject_var(), nullptr,
                                                        ZOVISpecObject_var(), 0, 5, 0, 0, 5, ZOVISpecObject_var());
  ZOVPrtFactory::DeclareKnowledgeType(draft);
  return draft;
}
ZOVISpecObject_var ZOVPrtPrivateFactory::CreateDraft() {
  // Unlike CreateDraftDefault, this method does not declare the knowledge type itself.
  return ZOVPrtFDraft().CreateDraftWithTwoAngles(ZOVIContainer_var(GetImpl()));
}
ZOVISpecObject_var ZOVPrtPrivateFactory::CreateAutoDraft(const ZOVListValZOVISpecObject_var* iFaces, double iMainAngle,
                                                         int iOption, const ZOVISpecObject_var& iElement,
                                                         const ZOVISpecObject_var& iDestination) {
  ZOVIContainer_var container(GetImpl());
  // iDestination is const, so a local copy of the handle is passed; if the creation reassigns it,
  // the caller's handle does not change.
  ZOVISpecObject_var draft, target = iDestination;
  return ZOVPrtFAutoDraft().CreateAutoDraft(draft, container, iFaces, iMainAngle, iOption, iElement.get(), target);
}
ZOVISpecObject_var ZOVPrtPrivateFactory::CreateThreadAna() {
  return ZOVPrtFThreadAna().CreateThreadAna(ZOVIContainer_var(GetImpl()));
}
ZOVISpecObject_var ZOVPrtPrivateFactory::CreateThreadAnaSurface() {
  return ZOVPrtFThreadAna().CreateThreadAnaSurface(ZOVIContainer_var(GetImpl()));
}
ZOVISpecObject_var ZOVPrtPrivateFactory::CreateThreadAnaPseudoBody() {
  return ZOVPrtFThreadAna().CreateThreadAnaPseudoBody(ZOVIContainer_var(GetImpl()));
}
ZOVISpecObject_var ZOVPrtPrivateFactory::CreateDefeaturing(int iFlag) {
  return ZOVPrtFDefeaturing(iFlag).CreateDefeaturing(ZOVIContainer_var(GetImpl()));
}
ZOVISpecObject_var ZOVPrtPrivateFactory::CreateDefeaturingFilter(const ZOVUnicodeString& iTypeName) {
  // A filter has no flag from the caller, so the creation object is built with 0.
  return ZOVPrtFDefeaturing(0).CreateDefeaturingFilter(ZOVIContainer_var(GetImpl()), iTypeName);
}
ZOVISpecObject_var ZOVPrtPrivateFactory::CreateCornerVertex() {
  ZOVIContainer_var container(GetImpl());
  ZOVISpecObject_var vertex;
  return ZOVPrtFCornerVertex().CreateCornerVertex(vertex, container);
}
ZOVISpecObject_var ZOVPrtPrivateFactory::CreateCornerSetback() {
  ZOVIContainer_var container(GetImpl());
  ZOVISpecObject_var setback;
  // The length follows the scale of the container: a factor of 1 gives 5.0, a factor of 0.001
  // gives 0.005.
  return ZOVPrtFCornerSetback().CreateCornerSetback(setback, container,
                                                    5.0 * ZOVExtremeScaleServices::GetScaleFactor(container.get()));
}
ZOVISpecObject_var ZOVPrtPrivateFactory::CreateCloseSurface(ZOVISpecObject_var& ioElement, unsigned char& ioStamp) {
  ZOVISpecObject_var close;
  // The feature comes back through the first argument. ioStamp is only read, any nonzero value
  // counting as true, and is not written back.
  ZOVPrtFCloseSurface().CreateCloseSurface(close, ZOVBaseUnknown_var(GetImpl()), ioElement, ioStamp != 0, 0);
  // Testing first avoids adding the attribute twice. No value is stored with it here.
  if (close && !close->GetAttribute(PrtNoSimplifBoolClose)) close->AddAttribute(PrtNoSimplifBoolClose, tk_integer, sp_NEUTRAL);
  return close;
}
// A split that cuts with closed surfaces: the flag is the attribute's presence.
ZOVISpecObject_var ZOVPrtPrivateFactory::CreateSplit(const ZOVISpecObject_var& iElement, int iType) {
  ZOVISpecObject_var split = ZOVPrtFSplit().CreateSplit(ZOVIContainer_var(GetImpl()), iElement, iType, true);
  // A failed creation skips this step and the empty handle is returned.
  if (split && !split->GetAttribute("SplitWithClosedSurfaces"))
    split->AddAttribute("SplitWithClosedSurfaces", tk_integer, sp_NEUTRAL);
  return split;
}
ZOVISpecObject_var ZOVPrtPrivateFactory::CreateVolumeDefeaturing(int iFlag) {
  // Takes the flag the same way as CreateDefeaturing but uses the contextual creation, with an
  // empty handle as its last argument.
  return ZOVPrtFDefeaturing(iFlag).CreateContextualDefeaturing(ZOVIContainer_var(GetImpl()), 4, ZOVISpecObject_var());
}
ZOVISpecObject_var ZOVPrtPrivateFactory::CreateBoolean(ZOVISpecObject_var& ioFirstElement,
                                                       ZOVISpecObject_var& ioSecondElement, unsigned char iFlag) {
  ZOVIPrtBooleanFactory_var booleans(GetImpl());
  if (!booleans) return NULL_var;
  // The boolean made is always an add, and iFlag is passed on unchanged.
  ZOVISpecObject_var add = booleans->CreateAdd(ioFirstElement, ioSecondElement, iFlag);
  if (!add) return add;
  // The attribute has to exist before its value is written through the key below. The value 1 is
  // written even when the attribute was already there.
  if (!add->GetAttribute(PrtSimplificationMode)) add->AddAttribute(PrtSimplificationMode, tk_integer, sp_NEUTRAL);
  ZOVISpecAttrAccess_var access(add.get());
  if (access) access->SetInteger(ZOVSpecAttrKeyOf(PrtSimplificationMode), 1);
  return add;
}
