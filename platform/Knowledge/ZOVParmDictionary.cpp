/*
 * Holds the process-wide table of parameter types: two magnitudes with their units, the plain
 * types, and the enumerations added at run time. The static functions reach it through Dict(),
 * which builds it on first use, and they hand out pointers to the shared objects, so one type is
 * one object and can be compared by identity. Inside a magnitude, values pass through the SI unit:
 * text and stored values are multiplied by a unit's factor to reach it, and divided by one to
 * leave it.
 */
#include "ZOVParmDictionary.h"

#include <cmath>
#include <map>
#include <vector>

#include "ZOVVogText.h"

const double ZOVDegreeToRadian = 3.14159265358979323846 / 180.0;
const double ZOVRadianToDegree = 180.0 / 3.14159265358979323846;

namespace {

// The virtual base lets a magnitude or an enumeration take its wider interface from one parent and
// these three methods from this one, with a single ZOVIVogType in the object.
class VogType : public virtual ZOVIVogType {
 public:
  VogType(const char* iName, int iKind) : _name(iName), _kind(iKind) {}
  ZOVUnicodeString GetTypeName() override { return _name; }
  int GetTypeKind() override { return _kind; }
  int IsSameType(ZOVIVogType* iOther) override {
    // Compares objects, not names or kinds. Pointers to different interfaces of one object may
    // differ in address, so both sides are brought to their base object first.
    return iOther && iOther->GetBaseObject() == GetBaseObject() ? 1 : 0;
  }

 private:
  std::string _name;
  int _kind;
};

class VogUnit : public ZOVIVogUnit {
 public:
  VogUnit(const char* iName, const char* iSymbol, double iFactor) : _name(iName), _symbol(iSymbol), _factor(iFactor) {}
  ZOVUnicodeString GetUnitName() override { return _name; }
  ZOVUnicodeString GetSymbol() override { return _symbol; }
  double GetFactor() override { return _factor; }
  // With the millimetre's factor of 0.001, an SI value of 0.02 gives 20; ConvertToSI turns 20 back
  // into 0.02. The factor must not be zero.
  double Convert(double iSIValue) override { return iSIValue / _factor; }
  double ConvertToSI(double iValue) override { return iValue * _factor; }
  const std::string& Name() const { return _name; }
  const std::string& Symbol() const { return _symbol; }
  void AddAlias(const char* iAlias) { _aliases.push_back(iAlias); }
  bool Answers(const std::string& iText) const {
    if (ZOVVogSameText(iText, _symbol) || ZOVVogSameText(iText, _name)) return true;
    for (auto& a : _aliases)
      if (ZOVVogSameText(iText, a)) return true;
    return false;
  }

 private:
  std::string _name, _symbol;
  double _factor;
  std::vector<std::string> _aliases;
};

class VogMagnitude : public ZOVIVogMagnitude, public VogType {
 public:
  VogMagnitude(const char* iName, int iKind, double iExtent) : VogType(iName, iKind), _extent(iExtent) {}
  // The first unit added is the SI unit.
  VogUnit* AddUnit(const char* iName, const char* iSymbol, double iFactor) {
    // The vector holds pointers, so a unit returned here stays valid when later additions make the
    // vector grow.
    _units.push_back(new VogUnit(iName, iSymbol, iFactor));  // lives with the process
    return _units.back();
  }
  // Must be called before any stored value is converted or shown: _storage starts null and those
  // methods use it unchecked.
  void SetStorage(VogUnit* iUnit) { _storage = iUnit; }

  ZOVIVogUnit_var GetSIUnit() override { return _units.front(); }
  ZOVIVogUnit_var GetStorageUnit() override { return _storage; }
  int GetUnitCount() override { return (int)_units.size(); }
  ZOVIVogUnit_var GetUnit(int iPosition) override {
    if (iPosition < 1 || iPosition > (int)_units.size()) return NULL_var;
    return _units[iPosition - 1];
  }
  ZOVIVogUnit_var FindUnit(const ZOVUnicodeString& iSymbolOrName) override { return Find(iSymbolOrName.str()); }
  VogUnit* Find(const std::string& iText) const {
    std::string t = ZOVVogTrim(iText);
    // Units are tried in the order they were added and the first that answers wins, so a new
    // symbol, name or alias must not repeat one of an earlier unit.
    for (VogUnit* u : _units)
      if (u->Answers(t)) return u;
    return nullptr;
  }
  HRESULT ParseValue(const ZOVUnicodeString& iText, double& oValue) override {
    const std::string& s = iText.str();
    size_t p = 0;
    while (p < s.size() && (s[p] == ' ' || s[p] == '\t')) ++p;
    double v = 0.0;
    // Reading moves p past the number, and what remains is the unit: "6.6mm" leaves "mm" and gives
    // 6.6 * 0.001 = 0.0066.
    if (!ZOVVogReadNumber(s, p, v)) return E_INVALIDARG;
    std::string unitText = ZOVVogTrim(s.substr(p));
    VogUnit* unit = unitText.empty() ? _units.front() : Find(unitText);
    if (!unit) return E_INVALIDARG;
    double si = unit->ConvertToSI(v);
    // A finite number can still overflow here, as 1e308 km does when multiplied by 1000. The
    // magnitude's extent is not tested; that is left to CheckValue.
    if (!std::isfinite(si)) return E_INVALIDARG;
    oValue = si;
    return S_OK;
  }
  ZOVUnicodeString ShowValue(double iSIValue, ZOVIVogUnit* iUnit) override {
    ZOVIVogUnit* unit = iUnit ? iUnit : _storage;
    return ZOVVogFormatNumber(unit->Convert(iSIValue)) + unit->GetSymbol().str();
  }
  double StoredToValue(double iStored) override { return _storage->ConvertToSI(iStored); }
  double ValueToStored(double iValue) override { return _storage->Convert(iValue); }
  int CheckValue(double iSIValue) override {
    // This test has to come first: a NaN compares false with the extent and would otherwise pass
    // as OK. A value equal to the extent is accepted.
    if (!std::isfinite(iSIValue)) return ZOVVogCheckBadValue;
    if (std::fabs(iSIValue) > _extent) return ZOVVogCheckAboveInclusive;
    return ZOVVogCheckOK;
  }
  bool Owns(ZOVIVogUnit* iUnit) const {
    for (VogUnit* u : _units)
      if (iUnit && iUnit->GetBaseObject() == u) return true;
    return false;
  }

 private:
  std::vector<VogUnit*> _units;
  VogUnit* _storage = nullptr;
  double _extent;
};

class VogEnumere : public ZOVIEnumere, public VogType {
 public:
  VogEnumere(const char* iName, const ZOVListValZOVUnicodeString& iValues) : VogType(iName, ZOVVogKindEnum) {
    // List order fixes the positions, the first name being position 1. Nothing changes the names
    // afterwards, so a position kept elsewhere keeps its meaning.
    for (auto& v : iValues) _values.push_back(v.str());
  }
  int GetValueCount() override { return (int)_values.size(); }
  ZOVUnicodeString GetValueName(int iPosition) override {
    if (iPosition < 1 || iPosition > (int)_values.size()) return ZOVUnicodeString();
    return _values[iPosition - 1];
  }
  int LocateValue(const ZOVUnicodeString& iName) override {
    for (size_t i = 0; i < _values.size(); ++i)
      if (_values[i] == iName.str()) return (int)i + 1;
    return 0;
  }
  // Order counts: the same names in another order would give them other positions, so they are not
  // the same values.
  bool SameValues(const ZOVListValZOVUnicodeString& iValues) const {
    if (iValues.Size() != (int)_values.size()) return false;
    for (int i = 1; i <= iValues.Size(); ++i)
      if (iValues[i].str() != _values[i - 1]) return false;
    return true;
  }

 private:
  std::vector<std::string> _values;
};

// Every type object of the dictionary; created once, kept for the life of the process.
struct Dictionary {
  VogMagnitude* length;
  VogMagnitude* angle;
  VogType *real, *integer, *boolean, *string, *list, *feature;
  std::vector<VogEnumere*> enums;

  Dictionary() {
    length = new VogMagnitude("Length", ZOVVogKindLength, 1.0e6);
    // The metre goes in first because a text without a unit is read with the front unit: "5" means
    // 5 m, although stored values are in millimetres.
    length->AddUnit("METER", "m", 1.0);
    VogUnit* mm = length->AddUnit("MILLIMETER", "mm", 1.0e-3);
    length->AddUnit("CENTIMETER", "cm", 1.0e-2);
    length->AddUnit("DECIMETER", "dm", 1.0e-1);
    length->AddUnit("KILOMETER", "km", 1.0e3);
    length->AddUnit("MICROMETER", "um", 1.0e-6)->AddAlias("\xC2\xB5m");
    length->AddUnit("INCH", "in", 0.0254);
    length->AddUnit("FOOT", "ft", 0.3048);
    length->SetStorage(mm);

    angle = new VogMagnitude("Angle", ZOVVogKindAngle, 1.0e6);
    angle->AddUnit("RADIAN", "rad", 1.0);
    VogUnit* deg = angle->AddUnit("DEGREE", "deg", ZOVDegreeToRadian);
    deg->AddAlias("\xC2\xB0");
    angle->AddUnit("MILLIRADIAN", "mrad", 1.0e-3);
    // 200 gradians make pi radians, so 100 grad and 90 deg both give about 1.5708.
    angle->AddUnit("GRADIAN", "grad", 3.14159265358979323846 / 200.0);
    angle->SetStorage(deg);

    real = new VogType("Real", ZOVVogKindReal);
    integer = new VogType("Integer", ZOVVogKindInteger);
    boolean = new VogType("Boolean", ZOVVogKindBoolean);
    string = new VogType("String", ZOVVogKindString);
    list = new VogType("List", ZOVVogKindList);
    feature = new VogType("Feature", ZOVVogKindFeature);
  }

  ZOVIVogType* FindFixed(const std::string& iName) const {
    // A braced list needs one element type, hence the casts of the two magnitudes to VogType.
    for (VogType* t : {static_cast<VogType*>(length), static_cast<VogType*>(angle), real, integer, boolean, string,
                       list, feature})
      if (ZOVVogSameText(iName, t->GetTypeName().str())) return t;
    return nullptr;
  }
};

Dictionary& Dict() {
  // The object is never deleted, so the pointers handed out stay valid even while other statics
  // are destroyed at exit.
  static Dictionary* d = new Dictionary;
  return *d;
}

}  // namespace

ZOVIVogMagnitude* ZOVParmDictionary::LengthType() { return Dict().length; }
ZOVIVogMagnitude* ZOVParmDictionary::AngleType() { return Dict().angle; }
ZOVIVogType* ZOVParmDictionary::RealType() { return Dict().real; }
ZOVIVogType* ZOVParmDictionary::IntegerType() { return Dict().integer; }
ZOVIVogType* ZOVParmDictionary::BooleanType() { return Dict().boolean; }
ZOVIVogType* ZOVParmDictionary::StringType() { return Dict().string; }
ZOVIVogType* ZOVParmDictionary::ListType() { return Dict().list; }
ZOVIVogType* ZOVParmDictionary::FeatureType() { return Dict().feature; }

ZOVIVogMagnitude* ZOVParmDictionary::FindMagnitude(const char* iName) {
  if (!iName) return nullptr;
  Dictionary& d = Dict();
  // Both names repeat those given in the Dictionary constructor, so a change there must be made
  // here too.
  if (ZOVVogSameText(iName, "Length")) return d.length;
  if (ZOVVogSameText(iName, "Angle")) return d.angle;
  return nullptr;
}

ZOVIVogType* ZOVParmDictionary::FindType(const char* iName) {
  if (!iName) return nullptr;
  Dictionary& d = Dict();
  if (ZOVIVogType* t = d.FindFixed(iName)) return t;
  for (VogEnumere* e : d.enums)
    if (ZOVVogSameText(iName, e->GetTypeName().str())) return e;
  return nullptr;
}

ZOVIVogType* ZOVParmDictionary::TypeOfKind(int iKind) {
  Dictionary& d = Dict();
  switch (iKind) {
    case ZOVVogKindLength: return d.length;
    case ZOVVogKindAngle: return d.angle;
    case ZOVVogKindReal: return d.real;
    case ZOVVogKindInteger: return d.integer;
    case ZOVVogKindBoolean: return d.boolean;
    case ZOVVogKindString: return d.string;
    case ZOVVogKindList: return d.list;
    case ZOVVogKindFeature: return d.feature;
    // Enumerations end here as well: they all share one kind, so the kind alone cannot select one.
    // Use FindType or FindEnumereType with the name.
    default: return nullptr;
  }
}

ZOVIEnumere* ZOVParmDictionary::CreateEnumereType(const char* iName, const ZOVListValZOVUnicodeString& iValues) {
  if (!iName || !*iName || iValues.Size() < 1) return nullptr;
  // Everything is checked before the dictionary is touched. An empty name would look like
  // GetValueName's answer for a bad position, and LocateValue would never reach the second of two
  // equal names.
  for (int i = 1; i <= iValues.Size(); ++i) {
    if (iValues[i].IsNull()) return nullptr;
    for (int j = 1; j < i; ++j)
      if (iValues[j] == iValues[i]) return nullptr;
  }
  Dictionary& d = Dict();
  if (d.FindFixed(iName)) return nullptr;
  // Asking again with the same values gives the existing type. If "Fit" exists with Loose, Tight,
  // then a request for "Fit" with Tight, Loose gives null, and the existing type is unchanged.
  for (VogEnumere* e : d.enums)
    if (ZOVVogSameText(iName, e->GetTypeName().str())) return e->SameValues(iValues) ? e : nullptr;
  d.enums.push_back(new VogEnumere(iName, iValues));
  return d.enums.back();
}

// Searches the enumerations alone, so a fixed type name such as "Length" gives null here while
// FindType finds it.
ZOVIEnumere* ZOVParmDictionary::FindEnumereType(const char* iName) {
  if (!iName) return nullptr;
  for (VogEnumere* e : Dict().enums)
    if (ZOVVogSameText(iName, e->GetTypeName().str())) return e;
  return nullptr;
}

ZOVIVogUnit* ZOVParmDictionary::FindUnit(const char* iSymbolOrName, ZOVIVogMagnitude** oMagnitude) {
  if (oMagnitude) *oMagnitude = nullptr;
  if (!iSymbolOrName) return nullptr;
  Dictionary& d = Dict();
  // Length is searched before angle and would win a shared symbol. For "deg" no length unit
  // answers, so the angle's degree is returned and oMagnitude receives the angle.
  for (VogMagnitude* m : {d.length, d.angle})
    if (VogUnit* u = m->Find(iSymbolOrName)) {
      if (oMagnitude) *oMagnitude = m;
      return u;
    }
  return nullptr;
}
