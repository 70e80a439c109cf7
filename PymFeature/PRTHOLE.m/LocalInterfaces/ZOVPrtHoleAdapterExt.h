#ifndef ZOVPrtHoleAdapterExt_h
#define ZOVPrtHoleAdapterExt_h
// Base of the hole type adapters: the hole's feature object creates the adapter of its current type
// and hands it the type's requests (its profile, its dimensions in the type object).
//
// BuildProfile is the one road of every type: it reads the hole's dimensions, lets the type correct
// an up-to depth that does not clear its counter part, asks the type for its points (the drill's
// bottom rim first, the top edge last; u along the hole direction from the origin, v from the axis)
// and writes them, with the apex of a flat or V bottom before them and the closure on the axis at the
// top after them, into the hole's profile wire (made by the private factory when the hole has none).
// Holes older than level 101 of ModifHoleRelimit keep a sketch as profile: its lines are drawn anew
// at each call, the new lines taking over the identifiers of the old ones (UpdateSketchProfile).
//
// A subclass gives ComputePoints and, where its type has them, the depth correction and the
// dimension operations; the defaults leave every output as the caller passed it and answer S_OK.
#include <vector>

#include "ZOVISpecObject.h"
#include "ZOVIVogParm.h"
#include "ZOVLists.h"
#include "ZOVMathDirection.h"
#include "ZOVMathPoint.h"
#include "ZOVMathVector.h"

class ZOVPrtHoleExt;
class ZOVISpecAttrKey;

// The hole's dimensions as the profile reads them (lengths as stored, angles in radians).
struct ZOVPrtHoleProfileInputs {
  double r = 0.0;            // half the hole diameter
  double depth = 0.0;        // the depth limit's length, or the computed up-to depth
  int limitType = 0;         // the depth limit's type
  int bottomType = 0;        // 0 flat, 1 V, 2 trimmed
  double bottomAngle = 0.0;  // the V's full angle (bottom type 1)
  int anchor = 0;
  int endType = 0;           // the top limit's type; 0 closes the profile at the top
  bool upTo = false;         // the up-to depth was computed
  bool legacy = false;       // drawn into a profile sketch (holes older than level 101)
};

// A dimension's operations under the type interface's name, calling the adapter's own.
#define ZOV_HOLE_DIMENSION_BY_NAME(Itf, Own, Arg)                            \
  HRESULT Get##Itf(ZOVIVogParm_var& o) { return Get##Own##Parm(o); }         \
  HRESULT Get##Itf(double& o) { return Get##Own(o); }                        \
  HRESULT Set##Itf(Arg i) { return Set##Own(i); }
#define ZOV_HOLE_MODE_BY_NAME(Itf, Own)                                      \
  HRESULT Get##Itf(int& o) { return Get##Own(o); }                           \
  HRESULT Set##Itf(const int& i) { return Set##Own(i); }

class ZOVPrtHoleAdapterExt {
 public:
  explicit ZOVPrtHoleAdapterExt(ZOVPrtHoleExt* iHole);
  virtual ~ZOVPrtHoleAdapterExt();
  ZOVPrtHoleAdapterExt(const ZOVPrtHoleAdapterExt&) = delete;
  ZOVPrtHoleAdapterExt& operator=(const ZOVPrtHoleAdapterExt&) = delete;

  int GetHoleType() const { return _type; }
  void SetHoleType(int iType) { _type = iType; }

  // The hole's profile wire with the points of the type; oProfile null when none can be made.
  // Throws ZOVPrtHoleInputError "PrtHoleInp10" for dimensions that give no profile (a cone angle
  // not strictly between 0 and 180 degrees, a mode out of range).
  void BuildProfile(ZOVISpecObject_var& oProfile);
  // The stored wire (its frame rewritten from the hole), else a new one stored under the hole.
  void GetOrCreateProfile(ZOVISpecObject_var& ioProfile);
  // The older holes' profile sketch: the stored one, its frame set from the hole and its curves
  // removed (oExisted 1), else a new one stored under the hole (oExisted 0; none without sketch
  // factory). For a stored sketch, oReportFlags and oReportLists (max(curves, 5) + 1 slots) tell
  // which new line takes over the geometric report of which old curve (ZOVPrtHoleExt::RecordProfileReports).
  void UpdateSketchProfile(ZOVISpecObject_var& ioProfile, int& oExisted, std::vector<int>& oReportFlags,
                           std::vector<ZOVRawCollint>& oReportLists);

  // The type's knowledge checks, made as children of the type object (none by default; each call
  // adds a new set), and the switch of the depth or diameter check among them.
  virtual HRESULT CreateChecks() { return S_OK; }
  virtual HRESULT ActivateDepthCheck(int) { return S_OK; }
  virtual HRESULT ActivateDiameterCheck(int) { return S_OK; }

  // Dimensions of the type object. On another type the getters answer 0 or null, but the
  // counterdrill's dimensions, which leave the output as it was.
  static HRESULT Cleared(double& oValue) {
    oValue = 0.0;
    return S_OK;
  }
  static HRESULT Cleared(int& oValue) {
    oValue = 0;
    return S_OK;
  }
  static HRESULT Cleared(ZOVIVogParm_var& oParm) {
    oParm = NULL_var;
    return S_OK;
  }
  // In the order of their slots.
  virtual HRESULT GetTaperAngle(double& o) { return Cleared(o); }
  virtual HRESULT GetTaperAngleParm(ZOVIVogParm_var& o) { return Cleared(o); }
  virtual HRESULT SetTaperAngle(double) { return S_OK; }
  virtual HRESULT GetCSAngle(double& o) { return Cleared(o); }
  virtual HRESULT GetCSAngleParm(ZOVIVogParm_var& o) { return Cleared(o); }
  virtual HRESULT GetCSDepth(double& o) { return Cleared(o); }
  virtual HRESULT GetCSDepthParm(ZOVIVogParm_var& o) { return Cleared(o); }
  virtual HRESULT SetCSAngle(double) { return S_OK; }
  virtual HRESULT SetCSDepth(double) { return S_OK; }
  virtual HRESULT GetCSMode(int& o) { return Cleared(o); }
  virtual HRESULT SetCSMode(const int&) { return S_OK; }
  virtual HRESULT GetCSDiameter(double& o) { return Cleared(o); }
  virtual HRESULT GetCSDiameterParm(ZOVIVogParm_var& o) { return Cleared(o); }
  virtual HRESULT SetCSDiameter(const double&) { return S_OK; }
  virtual HRESULT GetCDDiameter(double&) { return S_OK; }
  virtual HRESULT GetCDDiameterParm(ZOVIVogParm_var&) { return S_OK; }
  virtual HRESULT GetCDAngle(double&) { return S_OK; }
  virtual HRESULT GetCDAngleParm(ZOVIVogParm_var&) { return S_OK; }
  virtual HRESULT GetCDDepth(double&) { return S_OK; }
  virtual HRESULT GetCDDepthParm(ZOVIVogParm_var&) { return S_OK; }
  virtual HRESULT SetCDDiameter(double) { return S_OK; }
  virtual HRESULT SetCDAngle(double) { return S_OK; }
  virtual HRESULT SetCDDepth(double) { return S_OK; }
  virtual HRESULT GetCBDiameter(double& o) { return Cleared(o); }
  virtual HRESULT GetCBDiameterParm(ZOVIVogParm_var& o) { return Cleared(o); }
  virtual HRESULT GetCBDepth(double& o) { return Cleared(o); }
  virtual HRESULT GetCBDepthParm(ZOVIVogParm_var& o) { return Cleared(o); }
  virtual HRESULT SetCBDiameter(double) { return S_OK; }
  virtual HRESULT SetCBDepth(double) { return S_OK; }
  virtual HRESULT GetCDMode(int& o) { return Cleared(o); }
  virtual HRESULT SetCDMode(const int&) { return S_OK; }
  virtual HRESULT GetCDCounterSunkDiameter(double&) { return S_OK; }
  virtual HRESULT GetCDCounterSunkDiameterParm(ZOVIVogParm_var&) { return S_OK; }
  virtual HRESULT SetCDCounterSunkDiameter(const double&) { return S_OK; }


  // The type interfaces' operations, as the hole forwards them.
  ZOV_HOLE_DIMENSION_BY_NAME(TaperedAngle, TaperAngle, double)
  ZOV_HOLE_DIMENSION_BY_NAME(CounterBoredDiameter, CBDiameter, double)
  ZOV_HOLE_DIMENSION_BY_NAME(CounterBoredDepth, CBDepth, double)
  ZOV_HOLE_DIMENSION_BY_NAME(CounterSunkAngle, CSAngle, double)
  ZOV_HOLE_DIMENSION_BY_NAME(CounterSunkDepth, CSDepth, double)
  ZOV_HOLE_DIMENSION_BY_NAME(CounterSunkDiameter, CSDiameter, const double&)
  ZOV_HOLE_DIMENSION_BY_NAME(CounterDrilledDiameter, CDDiameter, double)
  ZOV_HOLE_DIMENSION_BY_NAME(CounterDrilledAngle, CDAngle, double)
  ZOV_HOLE_DIMENSION_BY_NAME(CounterDrilledDepth, CDDepth, double)
  ZOV_HOLE_DIMENSION_BY_NAME(CounterDrilledSinkDiameter, CDCounterSunkDiameter, const double&)
  ZOV_HOLE_MODE_BY_NAME(CounterSunkMode, CSMode)
  ZOV_HOLE_MODE_BY_NAME(CounterDrilledMode, CDMode)

  // The depth below which the counter part's own depth would not be cleared by an up-to limit.
  virtual void CorrectUpToDepth(ZOVPrtHoleProfileInputs&) {}
  // The type's points from the drill's bottom rim to the top edge, as pairs (u, v).
  virtual void ComputePoints(const ZOVPrtHoleProfileInputs& iInputs, std::vector<double>& oPoints) = 0;

  // The frame of the hole's profile: its origin, its direction and the first axis of its sketch (the
  // private hole's GetOriginAndSketchAxes; zero without it).
  void SketchAxes(ZOVMathPoint& oOrigin, ZOVMathDirection& oDirection, ZOVMathVector& oFirstAxis) const;
  // That frame with the sketch's first axis made normal to the direction; false when the two are
  // parallel.
  bool ProfileFrame(ZOVMathPoint& oOrigin, ZOVMathVector& oDirection, ZOVMathVector& oSecond) const;

 protected:
  ZOVPrtHoleExt* Hole() const { return _hole; }
  // The hole's type object (null for a simple hole).
  ZOVISpecObject_var TypeObject() const;
  // A type parameter under its older key, else (with prt_newlit_hole) its newer literal.
  ZOVIVogParm_var TypeParm(ZOVISpecAttrKey* iKey, ZOVISpecAttrKey* iNewKey) const;
  // Stored value of a parameter (0 without one); a valuation (nothing without one).
  static double Stored(const ZOVIVogParm_var& iParm);
  static HRESULT Valuate(const ZOVIVogParm_var& iParm, double iValue);
  // The tangent of half an angle given in radians; PrtHoleInp10 when the angle lies outside ]0, pi[.
  static double TanOfHalf(double iAngle);
  // An integer of the type object (0 without it).
  int TypeInteger(ZOVISpecAttrKey* iKey) const;
  HRESULT SetTypeInteger(ZOVISpecAttrKey* iKey, int iValue);

  // One knowledge check of a type: a1, the type's parameter, against a2, the hole's diameter or
  // (iDepth) the length of its depth limit; a check missing either is not made.
  struct Check {
    ZOVIVogParm_var a1;
    bool depth;
    const char* body;
    bool publishedByHole;
    const char* key;
    const char* text;
  };
  HRESULT MakeChecks(const std::vector<Check>& iChecks);
  // Switches the iPosition-th check of the type object (1-based) on or off, when the type object
  // holds exactly iCount checks (iExactly) or at least iCount.
  HRESULT SwitchCheck(int iPosition, int iCount, bool iExactly, int iOn);

 private:
  // The points as chained lines of the profile sketch, the old lines' identifiers carried over.
  void DrawSketchProfile(ZOVISpecObject_var& oProfile, const std::vector<double>& iPoints);

  ZOVPrtHoleExt* _hole;  // the feature object owning the adapter (no reference)
  int _type = 0;
};

// The operations of one dimension of a type object, for the adapter Cls: the parameter that the type
// object's interface Itf gives through Getter (null without one; KEEP: left as it was), its stored
// value (0 without parameter; KEEP: left as it was), and the valuation of the parameter (nothing
// without one).
#define ZOV_HOLE_TYPE_PARM_(Cls, Name, Itf, Getter, Reset)  \
  HRESULT Cls::Name##Parm(ZOVIVogParm_var& oParm) {         \
    if (Reset) oParm = NULL_var;                            \
    Itf type(TypeObject().get());                           \
    return type ? type->Getter(oParm) : S_OK;               \
  }                                                         \
  HRESULT Cls::Name(double& oValue) {                       \
    ZOVIVogParm_var parm;                                   \
    Name##Parm(parm);                                       \
    if (parm || Reset) oValue = Stored(parm);               \
    return S_OK;                                            \
  }
#define ZOV_HOLE_TYPE_PARM(Cls, Name, Itf, Getter) ZOV_HOLE_TYPE_PARM_(Cls, Name, Itf, Getter, true)
#define ZOV_HOLE_TYPE_PARM_KEEP(Cls, Name, Itf, Getter) ZOV_HOLE_TYPE_PARM_(Cls, Name, Itf, Getter, false)
#define ZOV_HOLE_TYPE_SET(Cls, Name, Getter, Arg) \
  HRESULT Cls::Name(Arg iValue) {                 \
    ZOVIVogParm_var parm;                         \
    Getter##Parm(parm);                           \
    return Valuate(parm, iValue);                 \
  }

// The adapter of a hole type code (0 to 4); null for any other code.
ZOVPrtHoleAdapterExt* ZOVPrtCreateHoleAdapter(int iType, ZOVPrtHoleExt* iHole);

#endif
