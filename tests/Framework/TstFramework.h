#ifndef TstFramework_h
#define TstFramework_h
// Test features of the shape-feature framework and the part they live in.
//
// Start-ups (catalog "TstFrame.feat", over "Pym.feat"):
//   TstPad    : Prism   feature object TstPadObj (boolean type 1), builder TstBlockBuilder
//   TstPocket : Prism   feature object TstPocketObj (boolean type 3), same builder, no collector
//   TstPlugged: Prism   like TstPad, with two test out-plugs "Plug1" and "Plug2"
//   TstNamed  : Prism   feature object of boolean type 0 (named build)
//   TstBare   : Prism   feature object without builder
//   TstThreaded: Prism  a block feature answering ZOVINewHole (integers "Threaded", "HoleKind")
//   TstFunctional       a shape feature answering ZOVIPrtFunctionalHole
//   TstPlug             a plain object whose update answers its integer "Fail" (counted)
// Every block feature has the real attributes X, Y (corner), L, W (rectangle sizes), H (height)
// and the integer Mode that picks a behaviour of the builder (TstMode).
#include <string>
#include <vector>

#include "ZOVError.h"
#include "ZOVGeoFactory.h"
#include "ZOVIPrtPart.h"
#include "ZOVMfPrtContainer.h"
#include "ZOVTopology.h"

enum TstMode {
  TstModeNormal = 0,
  TstModeClaimBooleanNoBody = 1,  // says its operator did the boolean, gives no body
  TstModeOperatorError = 2,       // runs the prism with no height (operator input error)
  TstModeUpdateError = 3,         // throws a ZOVPrtPrismInputError of its own
  TstModeWarning = 4,             // builds and asks for a warning
  TstModeOperatorBoolean = 5,     // lets the prism operator combine with body-in
  TstModeNoShape = 6,             // computes nothing
  TstModeLowScale = 7             // builder available only for scale factors within 10^-1..10^1
};

// What the test features did (reset by the fixture).
struct TstLog {
  int computations = 0;
  std::vector<std::string> events;  // fast-run, collector and plug calls in order
  ZOVError* thrown = nullptr;       // the error the builder threw last (borrowed, for identity)
  ZOVError* collectorError = nullptr;  // the error EndUpdateTransactionWithError received
  int plugUpdates[2] = {0, 0};
  bool plugReentersFeature = false;
  ZOVBaseUnknown* plugFeature = nullptr;  // the feature a re-entering plug updates (borrowed)
};
TstLog& Log();

// A part container with "TstFrame.feat" open and a geometry factory.
class TstPart {
 public:
  TstPart();
  ~TstPart();
  TstPart(const TstPart&) = delete;
  TstPart& operator=(const TstPart&) = delete;

  // A block feature of that start-up, inserted at the current position: a rectangle L x W with its
  // corner at (X, Y), extruded by H along +Z.
  ZOVISpecObject_var Block(const char* iType, const char* iName, double iX, double iY, double iL, double iW,
                           double iH, int iMode = TstModeNormal);
  static void SetReal(const ZOVISpecObject_var& iFeature, const char* iName, double iValue);
  static void SetInt(const ZOVISpecObject_var& iFeature, const char* iName, int iValue);

  // Volume of the feature's result-out body (-1 without one).
  static double VolumeOut(const ZOVISpecObject_var& iFeature);
  static ZOVBody* BodyOut(const ZOVISpecObject_var& iFeature);

  ZOVMfPrtContainer* Container() const { return _cont; }
  ZOVIPrtPart_var Part() const { return _part; }
  ZOVGeoFactory* Factory() const { return _factory; }

 private:
  ZOVMfPrtContainer* _cont = nullptr;
  ZOVIPrtPart_var _part;
  ZOVGeoFactory* _factory = nullptr;
};

// Calls of the recording builder of TstNamed.
struct TstBuilderCalls {
  int typed = 0, named = 0, shapes = 0;
  std::string lastName;
};
TstBuilderCalls& BuilderCalls();

class ZOVPrtContourShape;
class ZOVPrtShapeImpl;
class ZOVMfErrUpdate;
// The feature object of a feature, and the template builder of a block feature.
ZOVPrtShapeImpl* TstFeatureObjectOf(const ZOVISpecObject_var& iFeature);
ZOVPrtContourShape* TstBuilderOf(const ZOVISpecObject_var& iFeature);
// Sets an update error through the block builder's _UpdateError.
void TstUpdateErrorThroughBuilder(const ZOVISpecObject_var& iFeature, ZOVMfErrUpdate* iError);

// Intercepts the fatal-error function: throws TstFatal with the text.
struct TstFatal {
  std::string text;
};
class TstFatalHook {
 public:
  TstFatalHook();
  ~TstFatalHook();
};

#endif
