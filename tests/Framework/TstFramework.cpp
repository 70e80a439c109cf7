// Test features of the framework: feature objects on the feature-object bases, a builder on the
// contour-shape template that extrudes a rectangle with the platform's prism operator, an
// update-data collector, out-plugs and plug objects.
#include "TstFramework.h"

#include <memory>

#include "ZOVDynMassProperties3D.h"
#include "ZOVIUpdateError.h"
#include "ZOVIApplicativeFastRunBehavior.h"
#include "ZOVIMmiInsertionOperation.h"
#include "ZOVINewHole.h"
#include "ZOVIPrtFunctionalHole.h"
#include "ZOVIPrtManageFeatBuild.h"
#include "ZOVIPrtProceduralView.h"
#include "ZOVIShape.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVMecModServices.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVMfInOutBases.h"
#include "ZOVPrtContourShape.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtFormShapeImpl.h"
#include "ZOVRoxJournal.h"
#include "ZOVSpecObjectExt.h"
#include "ZOVTopAssemble.h"
#include "ZOVTopData.h"
#include "ZOVTopPrism.h"

// Made on first use and shared by the builders, collectors, plugs and tests, so the events of
// different objects end up in one ordered list.
TstLog& Log() {
  static TstLog log;
  return log;
}

namespace {
ZOVISpecAttrKey* K(const char* iName) { return ZOVSpecAttrKeyOf(iName); }
}  // namespace

// ---------------------------------------------------------------------------------------------
// The builder: a rectangle L x W at (X, Y) extruded by H.

class TstBlockBuilder : public ZOVPrtContourShape {
 public:
  explicit TstBlockBuilder(ZOVBaseUnknown* iOwner) : ZOVPrtContourShape(iOwner) {}

  // The mode stays 0 when the owner gives no attribute access, and the answer of the base class is
  // then used. Only TstModeLowScale restricts the result to 1.
  unsigned long long GetScaleAvailability() override {
    int mode = 0;
    ZOVISpecAttrAccess_var access(GetOwner());
    if (access) access->GetIntegerValue(K("Mode"), mode);
    return mode == TstModeLowScale ? 1 : ZOVPrtContourShape::GetScaleAvailability();
  }

  // Reads the sizes from the owner's attributes, closes four lines into a wire, extrudes it along
  // Z and stores the result as the feature's own shape. Mode selects the special cases the tests
  // need. The computation is counted before any of them, so one that throws or yields no shape
  // counts as well.
  int ComputeShape(ZOVDynBooleanType iType, int, ZOVSoftwareConfiguration** ioConfiguration) override {
    ++Log().computations;
    ZOVISpecObject_var spec(GetOwner());
    ZOVISpecAttrAccess_var access(GetOwner());
    int mode = 0;
    access->GetIntegerValue(K("Mode"), mode);
    // Reports success although no shape was stored, for tests of a build that ends without one.
    if (mode == TstModeNoShape) return 0;
    if (mode == TstModeUpdateError) {
      auto* error = new ZOVPrtPrismInputError("PrtPrismInp8");
      // Logged before the throw, since nothing after it runs. The pointer lets a test check that
      // the error reported elsewhere is this very object.
      Log().thrown = error;
      ZOVThrow(error);
    }
    double x = access->GetDouble(K("X")), y = access->GetDouble(K("Y"));
    double l = access->GetDouble(K("L")), w = access->GetDouble(K("W")), h = access->GetDouble(K("H"));

    ZOVIPrtContainer_var container(spec->GetFeatContainer().get());
    ZOVGeoFactory* factory = dynamic_cast<ZOVGeoFactory*>(container->GetGeometricContainer().get());
    ZOVSoftwareConfiguration* config = ioConfiguration ? *ioConfiguration : nullptr;
    // Declared ahead of the data that points to it: locals are destroyed in reverse order, so the
    // journal outlives its user.
    std::unique_ptr<ZOVRoxJournalList> journal(new ZOVRoxJournalList(config));
    ZOVTopData data(config, journal.get());

    // The corners go round counter-clockwise seen from above. For X = 0, Y = 0, L = 10 and W = 20
    // they are (0,0), (10,0), (10,20) and (0,20).
    ZOVMathPoint p[4] = {{x, y, 0}, {x + l, y, 0}, {x + l, y + w, 0}, {x, y + w, 0}};
    ZOVListPtrZOVCurve sides;
    // The remainder closes the loop: for i = 3 the end point is p[0] again.
    for (int i = 0; i < 4; ++i) sides.Append(factory->CreateLine(p[i], p[(i + 1) % 4]));
    std::unique_ptr<ZOVTopWire> wire(ZOVCreateTopWire(factory, &data, sides));
    wire->Run();
    ZOVMathDirection up(0, 0, 1);
    // The last two arguments bound the extrusion, from 0 to h. In TstModeOperatorError both are 0,
    // which leaves nothing to extrude, so that the trouble arises in the operator and not in a
    // throw of this builder.
    std::unique_ptr<ZOVTopPrism> prism(
        ZOVCreateTopPrism(factory, &data, wire->GetResult(), &up, 0.0, mode == TstModeOperatorError ? 0.0 : h));

    ZOVIPrtManageFeatBuild_var manager(GetOwner());
    if (mode == TstModeOperatorBoolean) {
      ZOVIShapeInOutAccess_var inOut(GetOwner());
      ZOVBody_var bodyIn = dynamic_cast<ZOVBody*>(inOut->GetBodyInOnCurrentContext().get());
      // Without an incoming body there is nothing to combine with. The prism then runs as a plain
      // extrusion and no operator boolean is requested from the manager.
      if (bodyIn) {
        ZOVDynBooleanType internalType = iType;
        // Starts as the requested type, so the variable has a meaningful value even if the
        // conversion leaves it untouched.
        GetInternalBooleanType(iType, internalType);
        prism->SetOperandBody(bodyIn);
        prism->SetBooleanFlag(1);
        prism->SetBooleanType(internalType);
        manager->RequestOperatorBoolean(1);
      }
    }
    // The operand, the flag and the type have to be set by now, because Run does the extrusion and
    // the boolean in one go.
    prism->Run();
    if (FAILED(StoreOwnShape(prism->GetResult(), &data))) ZOVThrow(new ZOVPrtInternalError("PrtInt1"));
    // Claims that the operator did the boolean but hands over neither result nor journal, to test
    // how the build copes with such a claim.
    if (mode == TstModeClaimBooleanNoBody) manager->RequestOperatorBoolean(1);
    // Asks the manager, because the mode alone does not tell whether a body came in and the
    // request was made. The result and the journal are fetched after Run, which produces them.
    if (mode == TstModeOperatorBoolean && manager->IsOperatorBoolean()) {
      manager->SetBooleanResult(prism->GetBooleanResult());
      manager->SetBooleanJournal(prism->GetBooleanJournal());
    }
    if (mode == TstModeWarning) manager->SetWarning(1);
    return 0;
  }
  // Opens the _UpdateError step to TstUpdateErrorThroughBuilder, so that it can be tried with a
  // chosen error and without a build.
  void UpdateError(ZOVMfErrUpdate* iError) { _UpdateError(iError); }
};

// ---------------------------------------------------------------------------------------------
// Feature objects

class TstPadObj : public ZOVPrtFormShapeImpl {
  ZOVDeclareClass;

 public:
  TstPadObj() {
    _builder = new TstBlockBuilder(this);
    _booleanType = ZOVBooleanUnion;
    _typeName = "TstPad";
  }
  HRESULT BeginFastRun() override {
    // Logged before the base class is called, so the entry stands ahead of whatever that call adds
    // to the log.
    Log().events.push_back("BeginFastRun");
    return ZOVPrtShapeImpl::BeginFastRun();
  }
  HRESULT EndFastRun() override {
    Log().events.push_back("EndFastRun");
    return ZOVPrtShapeImpl::EndFastRun();
  }
};
// One class serves both types, so a TstPlugged feature builds exactly like a pad and differs by
// its plugs alone.
ZOVImplementClassExtending(TstPadObj, DataExtension, ZOVPrtFormShapeImpl, "TstPad", "TstPlugged");
ZOVImplementTIE(ZOVIShape, TstPadObj);
ZOVImplementTIE(ZOVIApplicativeFastRunBehavior, TstPadObj);

class TstPocketObj : public ZOVPrtFormShapeImpl {
  ZOVDeclareClass;

 public:
  TstPocketObj() {
    _builder = new TstBlockBuilder(this);
    _booleanType = ZOVBooleanRemoval;
    _typeName = "TstPocket";
  }
};
ZOVImplementClass(TstPocketObj, DataExtension, ZOVPrtFormShapeImpl, "TstPocket");
ZOVImplementTIE(ZOVIShape, TstPocketObj);
ZOVImplementTIE(ZOVIApplicativeFastRunBehavior, TstPocketObj);

// A threaded hole stand-in: block builder, hole interface from its integers.
class TstThreadedObj : public ZOVPrtFormShapeImpl {
  ZOVDeclareClass;

 public:
  TstThreadedObj() {
    _builder = new TstBlockBuilder(this);
    _booleanType = ZOVBooleanUnion;
    _typeName = "TstThreaded";
  }
  HRESULT GetType(int& oType) { return Read("HoleKind", oType); }
  HRESULT GetHoleContext(int& oContext) { return Read("HoleContext", oContext); }
  HRESULT GetAnchorType(int& oType) { return oType = 0, S_OK; }
  HRESULT GetBottomType(int& oType) { return oType = 0, S_OK; }
  HRESULT GetThreadType(int& oType) { return Read("Threaded", oType); }
  // The hole's other operations answer their defaults.
#define ZOV_BY_HAND_GetType ZOV_MARKED
#define ZOV_BY_HAND_GetHoleContext ZOV_MARKED
#define ZOV_BY_HAND_GetAnchorType ZOV_MARKED
#define ZOV_BY_HAND_GetBottomType ZOV_MARKED
#define ZOV_BY_HAND_GetThreadType ZOV_MARKED
// The marks above name the operations written by hand. For these the macro picks ZOV_SKIP_OP, for
// the others ZOV_DECLARE_METHOD, so none is declared twice. Another operation written by hand in
// this class needs its own mark as well.
#define TST_HOLE_DECLARE(ret, name, params, args) \
  ZOVIfMarked(ZOV_BY_HAND_##name, ZOV_SKIP_OP, ZOV_DECLARE_METHOD)(ret, name, params, args)
  ZOVINewHole_OPS(TST_HOLE_DECLARE)
#undef TST_HOLE_DECLARE
  ZOVINewHole* NoHole() const { return nullptr; }

 private:
  HRESULT Read(const char* iName, int& oValue) {
    ZOVISpecAttrAccess_var access(static_cast<ZOVBaseUnknown*>(this));
    // Zeroed first, so that the caller gets a defined value together with the error code when
    // there is no attribute access.
    oValue = 0;
    return access ? access->GetIntegerValue(K(iName), oValue) : E_FAIL;
  }
};
ZOVImplementClass(TstThreadedObj, DataExtension, ZOVPrtFormShapeImpl, "TstThreaded");
ZOVImplementTIE(ZOVINewHole, TstThreadedObj);
// The forwarding target is NoHole(), which returns null, so these operations have no object to
// pass the call to.
#define TST_HOLE_DEFAULT(ret, name, params, args) ZOVForwardTo(TstThreadedObj, NoHole, ret, name, params, args)
ZOVINewHole_OPS(TST_HOLE_DEFAULT)
#undef TST_HOLE_DEFAULT

class TstFunctionalExt : public virtual ZOVIPrtFunctionalHole {
  ZOVDeclareClass;
};
ZOVImplementClass(TstFunctionalExt, CodeExtension, ZOVBaseUnknown, "TstFunctional");
ZOVImplementBOA(ZOVIPrtFunctionalHole, TstFunctionalExt);

// Records the builds it is asked for.
TstBuilderCalls& BuilderCalls() {
  // Kept apart from Log(), so replacing the log in a SetUp does not reset these counters.
  static TstBuilderCalls calls;
  return calls;
}

// Builds nothing and counts each entry point separately, so a test can see which of the three the
// feature object chose. All three report success.
class TstRecordingBuilder : public ZOVPrtShapeBuilder {
 public:
  int BuildByTypeName(ZOVUnicodeString iTypeName) override {
    ++BuilderCalls().named;
    BuilderCalls().lastName = iTypeName.str();
    return 0;
  }
  int Build(ZOVDynBooleanType) override {
    ++BuilderCalls().typed;
    return 0;
  }
  int BuildShape(ZOVDynBooleanType, int, ZOVSoftwareConfiguration**) override {
    ++BuilderCalls().shapes;
    return 0;
  }
};

// Sets a type name but no boolean type, the counterpart of TstBareObj, which sets a boolean type
// but neither a builder nor a type name.
class TstNamedObj : public ZOVPrtFormShapeImpl {
  ZOVDeclareClass;

 public:
  TstNamedObj() {
    _builder = new TstRecordingBuilder;
    _typeName = "TstNamed";
  }
};
ZOVImplementClass(TstNamedObj, DataExtension, ZOVPrtFormShapeImpl, "TstNamed");
ZOVImplementTIE(ZOVIShape, TstNamedObj);
ZOVImplementTIE(ZOVIApplicativeFastRunBehavior, TstNamedObj);

class TstBareObj : public ZOVPrtFormShapeImpl {
  ZOVDeclareClass;

 public:
  TstBareObj() { _booleanType = ZOVBooleanUnion; }
};
ZOVImplementClass(TstBareObj, DataExtension, ZOVPrtFormShapeImpl, "TstBare");
ZOVImplementTIE(ZOVIShape, TstBareObj);
ZOVImplementTIE(ZOVIApplicativeFastRunBehavior, TstBareObj);

ZOVPrtShapeImpl* TstFeatureObjectOf(const ZOVISpecObject_var& iFeature) {
  ZOVIShape_var shape(iFeature.get());
  return shape ? dynamic_cast<ZOVPrtShapeImpl*>(shape->GetImpl()) : nullptr;
}

// Null for a TstNamed feature too: its recording builder derives from ZOVPrtShapeBuilder directly
// and is no contour shape.
ZOVPrtContourShape* TstBuilderOf(const ZOVISpecObject_var& iFeature) {
  ZOVPrtShapeImpl* object = TstFeatureObjectOf(iFeature);
  return object ? dynamic_cast<ZOVPrtContourShape*>(object->GetBuilder()) : nullptr;
}

// Does nothing for a feature whose builder is not a TstBlockBuilder, so a test must pick a block
// type to see an effect.
void TstUpdateErrorThroughBuilder(const ZOVISpecObject_var& iFeature, ZOVMfErrUpdate* iError) {
  if (auto* builder = dynamic_cast<TstBlockBuilder*>(TstBuilderOf(iFeature))) builder->UpdateError(iError);
}

// ---------------------------------------------------------------------------------------------
// Update-data collector of TstPad and TstPlugged

class TstCollector : public ZOVEMbiUpdateDataCollectorAdpt {
  ZOVDeclareClass;

 public:
  HRESULT StartUpdateTransaction() override {
    Log().events.push_back("StartUpdateTransaction");
    return ZOVEMbiUpdateDataCollectorAdpt::StartUpdateTransaction();
  }
  HRESULT EndUpdateTransaction() override {
    Log().events.push_back("EndUpdateTransaction");
    return ZOVEMbiUpdateDataCollectorAdpt::EndUpdateTransaction();
  }
  // Keeps the pointer besides the event, so that a test can compare it with the error the builder
  // logged as thrown.
  HRESULT EndUpdateTransactionWithError(ZOVError* iError) override {
    Log().events.push_back("EndUpdateTransactionWithError");
    Log().collectorError = iError;
    return ZOVEMbiUpdateDataCollectorAdpt::EndUpdateTransactionWithError(iError);
  }
};
ZOVImplementClassExtending(TstCollector, DataExtension, ZOVEMbiUpdateDataCollectorAdpt, "TstPad", "TstPlugged");
ZOVImplementBOA(ZOVIMbiUpdateDataCollector, TstCollector);

// ---------------------------------------------------------------------------------------------
// Out-plugs of TstPlugged: its attributes Plug1 and Plug2; plug objects of type TstPlug.

class TstPlugs : public ZOVMfInOutPlugsImpl {
  ZOVDeclareClass;

 public:
  HRESULT GetOutPlugs(ZOVListValZOVISpecAttribute_var& ioList) override {
    ZOVISpecObject_var feature(GetImpl());
    // The plugs are appended in the order of these names, and an attribute the feature does not
    // have is left out.
    for (const char* name : {"Plug1", "Plug2"})
      if (ZOVISpecAttribute_var a = feature->GetAttribute(name)) ioList.Append(a);
    return S_OK;
  }
};
ZOVImplementClass(TstPlugs, CodeExtension, ZOVMfInOutPlugsImpl, "TstPlugged");
ZOVImplementTIE(ZOVIShapeInOutPlugs, TstPlugs);

class TstPlugExt : public ZOVSpecObjectExt {
  ZOVDeclareClass;

 public:
  int Update(const ZOVBaseUnknown_var& iDomain) override {
    // Index counts from 0, but the logged names count from 1 like the attributes: Index 0 raises
    // plugUpdates[0] and logs "Plug1".
    int index = GetInteger(K("Index"));
    ++Log().plugUpdates[index];
    Log().events.push_back("Plug" + std::to_string(index + 1));
    // On request the plug updates its feature from inside its own update, to test re-entry. The
    // plug's event is logged beforehand, so it stands ahead of anything the nested update adds.
    if (Log().plugReentersFeature && Log().plugFeature) {
      ZOVISpecObject_var feature(Log().plugFeature);
      feature->Update(iDomain);
    }
    // The test chooses the outcome through the Fail attribute: 0 stands for success, as with the
    // other Update calls.
    return GetInteger(K("Fail"));
  }
};
ZOVImplementClass(TstPlugExt, DataExtension, ZOVSpecObjectExt, "TstPlug");
ZOVImplementTIE(ZOVISpecObject, TstPlugExt);

// ---------------------------------------------------------------------------------------------
// Part

namespace {
// Pads, pockets, plugged and threaded blocks inherit their sizes and Mode from TstBlock, and
// through it descend from Prism. The code above reads the attributes by name, so a name changed
// here must be changed there too.
const char kCatalog[] =
    "uses Pym.feat\n"
    "startup TstBlock : Prism\n"
    "  attr X real\n"
    "  attr Y real\n"
    "  attr L real\n"
    "  attr W real\n"
    "  attr H real\n"
    "  attr Mode integer\n"
    "startup TstPad : TstBlock\n"
    "startup TstPocket : TstBlock\n"
    "startup TstPlugged : TstBlock\n"
    "  attr Plug1 object out\n"
    "  attr Plug2 object out\n"
    "startup TstThreaded : TstBlock\n"
    "  attr Threaded integer\n"
    "  attr HoleKind integer\n"
    "  attr HoleContext integer\n"
    "startup TstFunctional : MechanicalFormFeature\n"
    "startup TstNamed : Prism\n"
    "startup TstBare : Prism\n"
    "startup TstPlug\n"
    "  attr Index integer\n"
    "  attr Fail integer\n";
}  // namespace

TstPart::TstPart() {
  // The text has to be registered before OpenCatalog asks for it under the same name.
  ZOVSpecContainer::RegisterCatalogText("TstFrame.feat", kCatalog);
  _cont = ZOVMfPrtContainer::CreatePartContainer("Part1");
  _cont->OpenCatalog("TstFrame.feat", "");
  _factory = ZOVGeoFactory::Create();
  // Needed before the first build, because the builder gets its geometry factory from the
  // container.
  _cont->SetGeometricContainer(_factory);
  _part = ZOVIPrtPart_var(static_cast<ZOVBaseUnknown*>(_cont->GetPart().get()));
}

TstPart::~TstPart() {
  // The handle on the part goes first, as the part lives in the container; the container then goes
  // before the factory it was given.
  _part = nullptr;
  _cont->Release();
  _factory->Release();
}

void TstPart::SetReal(const ZOVISpecObject_var& iFeature, const char* iName, double iValue) {
  ZOVISpecAttrAccess_var(iFeature.get())->SetDouble(K(iName), iValue);
}

void TstPart::SetInt(const ZOVISpecObject_var& iFeature, const char* iName, int iValue) {
  ZOVISpecAttrAccess_var(iFeature.get())->SetInteger(K(iName), iValue);
}

// Makes a feature within an insertion operation: instantiate, insert, set the values, end. It does
// not build, so the caller still has to call Update to get a body. If the type cannot be
// instantiated, the null handle is returned before anything is opened.
ZOVISpecObject_var TstPart::Block(const char* iType, const char* iName, double iX, double iY, double iL, double iW,
                                  double iH, int iMode) {
  ZOVISpecObject_var f = _cont->InstanciateStartUp(iType, "");
  if (!f) return f;
  f->SetName(iName);
  ZOVIMmiInsertionOperation_var op;
  ZOVMmiServicesAccess::CreateMmiInsertionOperation(op);
  op->Start();
  op->SetFeature(f);
  ZOVIPrtProceduralView_var(f.get())->InsertInProceduralView(NULL_var);
  SetReal(f, "X", iX);
  SetReal(f, "Y", iY);
  SetReal(f, "L", iL);
  SetReal(f, "W", iW);
  SetReal(f, "H", iH);
  SetInt(f, "Mode", iMode);
  ZOVMfAlgoConfigServices::CreateConfigurationData(f);
  ZOVMecModServices::SetSolidDeactivateWithResult(f, 1);
  op->End();
  return f;
}

// Null has two meanings here: the feature offers no in/out access, or it holds no body, for
// instance because it was never updated.
ZOVBody* TstPart::BodyOut(const ZOVISpecObject_var& iFeature) {
  ZOVIShapeInOutAccess_var inOut(iFeature.get());
  return inOut ? dynamic_cast<ZOVBody*>(inOut->GetBodyOutOnCurrentContext().get()) : nullptr;
}

double TstPart::VolumeOut(const ZOVISpecObject_var& iFeature) {
  ZOVBody* body = BodyOut(iFeature);
  // No real volume is negative, so -1 marks a missing body and cannot be mistaken for an empty one
  // of volume 0.
  return body ? ZOVDynMassProperties3D(body).GetVolume() : -1.0;
}

// ---------------------------------------------------------------------------------------------
// Fatal errors

namespace {
// Turns a fatal error into an exception that a test can catch. A null text becomes an empty one.
void ThrowFatal(const char* iText, const char*, int) { throw TstFatal{iText ? iText : ""}; }
ZOVFatalErrorHook g_previousHook = nullptr;
}  // namespace

// The hook is in force for the lifetime of this object: the constructor saves the one it replaces
// and the destructor puts it back, even when a test leaves early.
TstFatalHook::TstFatalHook() { g_previousHook = ZOVSetFatalErrorHook(&ThrowFatal); }
TstFatalHook::~TstFatalHook() { ZOVSetFatalErrorHook(g_previousHook); }
