/*
 * Generates the meta-class functions of a class and the static objects that enter it in the
 * dictionary. ZOVDeclareClass declares the functions, and one of the class macros defines them in
 * a single source file. The TIE, BOA, conditional and creation macros each define a static object
 * whose constructor adds an entry while the program or library loads. A TIE row answers with a
 * separate adapter built around the implementation, while a BOA row answers with the
 * implementation object itself. Rows may be set up in any order, since MetaObject() registers a
 * class when it is first called.
 */
#ifndef ZOVClassMacros_h
#define ZOVClassMacros_h
// Declaration of a class's meta-class and its dictionary rows, one short form each.
//
// In the class body:     ZOVDeclareClass;
// In the class's source: ZOVImplementClass(ZOVPrtPad, DataExtension, ZOVPrtFormShapeImpl, "Pad");
//                        ZOVImplementClassExtending(ZOVPrtSpecExt, BOAImplementation, ZOVMfSolidGeom,
//                                                   "Prism", "Pocket", "Hole");
//                        ZOVImplementTIE(ZOVIPad, ZOVPrtPad);
//                        ZOVImplementBOA(ZOVIShapeFeatureProperties, ZOVPrtPadProp);
//                        ZOVImplementConditional("GeometricalElement3D", ZOVIPrtMonoDimPlanarResult, PreCond);
//                        ZOVImplementCreationByName(ZOVPrtQCDictionary);
// Kinds: Implementation (1), DataExtension (2), CodeExtension (3), BOAImplementation (4).
#include <new>
#include "ZOVDictionary.h"
#include "ZOVInterface.h"

#ifndef ZOV_FRAMEWORK_NAME
// Default used when a source has not defined its own name before including this header. The class
// macros read it where they are expanded, not here, and record it in the meta-class.
#define ZOV_FRAMEWORK_NAME "PymFeature"
#endif

// Leaves the class body in public access, so private members that follow need their own access
// label. The last declaration has no semicolon; the one written after the macro ends it. The
// overrides require a class derived from ZOVBaseUnknown.
#define ZOVDeclareClass                                      \
 public:                                                     \
  static ZOVMetaClass* MetaObject();                         \
  ZOVMetaClass* GetMetaObject() const override;              \
  const char* IsA() const override;                          \
  int IsAKindOf(const char* iClassName) const override;      \
  static ZOVBaseUnknown* CreateItself()

// Shared by the class macros that let the dictionary make the object. The type questions go to the
// class's own meta-class, so a derived class that omits these macros would answer with its base's
// name. CreateItself needs a default constructor and gives null when memory runs out.
#define ZOV_IMPLEMENT_CLASS_COMMON(Cls)                                                               \
  ZOVMetaClass* Cls::GetMetaObject() const { return MetaObject(); }                                    \
  const char* Cls::IsA() const { return MetaObject()->IsA(); }                                         \
  int Cls::IsAKindOf(const char* iClassName) const { return MetaObject()->IsAKindOf(iClassName); }     \
  ZOVBaseUnknown* Cls::CreateItself() { return new (std::nothrow) Cls(); }

// The static local runs the registration once, on the first call, and calling Base::MetaObject()
// inside it registers the base class first. Kind is pasted onto ZOVKind, so DataExtension becomes
// ZOVKindDataExtension. With the types "Prism", "Pocket", "Hole", the first goes to
// fct_RetrieveMetaObject and the array holds {nullptr, "Pocket", "Hole"}, which gives two
// SetExtensionOf calls. The leading nullptr keeps the array from being empty when there are no
// further types, and the loop skips it.
#define ZOVImplementClassExtending(Cls, Kind, Base, FirstType, ...)                                      \
  ZOVMetaClass* Cls::MetaObject() {                                                                    \
    static ZOVMetaClass* m = [] {                                                                      \
      ZOVMetaClass* mc = fct_RetrieveMetaObject(#Cls, ZOVKind##Kind, Base::MetaObject(), FirstType,      \
                                                ZOV_FRAMEWORK_NAME, sizeof(Cls));                       \
      mc->SetConstructor(&Cls::CreateItself);                                                          \
      static const char* const zovMoreTypes[] = {nullptr, ##__VA_ARGS__};                              \
      for (const char* t : zovMoreTypes)                                                               \
        if (t) mc->SetExtensionOf(fct_FindMetaObject(t));                                              \
      return mc;                                                                                       \
    }();                                                                                               \
    return m;                                                                                          \
  }                                                                                                    \
  ZOV_IMPLEMENT_CLASS_COMMON(Cls)

// Form for a class with a single start-up type. No further types are passed, so the ## before
// __VA_ARGS__, a widely supported compiler extension, removes the comma and the array is just
// {nullptr}.
#define ZOVImplementClass(Cls, Kind, Base, LateType) ZOVImplementClassExtending(Cls, Kind, Base, LateType)

// A class that cannot be made by the dictionary (abstract bases): meta-class only.
#define ZOVImplementAbstractClass(Cls, Kind, Base, LateType)                                           \
  ZOVMetaClass* Cls::MetaObject() {                                                                    \
    static ZOVMetaClass* m = fct_RetrieveMetaObject(#Cls, ZOVKind##Kind, Base::MetaObject(), LateType,   \
                                                    ZOV_FRAMEWORK_NAME, sizeof(Cls));                   \
    return m;                                                                                          \
  }                                                                                                    \
  ZOVMetaClass* Cls::GetMetaObject() const { return MetaObject(); }                                    \
  const char* Cls::IsA() const { return MetaObject()->IsA(); }                                         \
  int Cls::IsAKindOf(const char* iClassName) const { return MetaObject()->IsAKindOf(iClassName); }     \
  ZOVBaseUnknown* Cls::CreateItself() { return nullptr; }

// Does the pasting for ZOV_CAT. Used directly with __LINE__ it would paste that word itself,
// because operands of ## are not expanded.
#define ZOV_CAT2(a, b) a##b
#define ZOV_CAT(a, b) ZOV_CAT2(a, b)

// Row answered by a generated adapter; the creator is exported as CreateTIE<Interface><Class>.
#define ZOVImplementTIE(Itf, Cls)                                                                    \
  extern "C" ZOV_EXPORT ZOVBaseUnknown* CreateTIE##Itf##Cls(ZOVBaseUnknown* iImpl) {                 \
    Cls* impl = dynamic_cast<Cls*>(iImpl);                                                           \
    return impl ? new (std::nothrow) TIE##Itf<Cls>(impl) : nullptr;                                  \
  }                                                                                                  \
  static ZOVFillDictionary ZOV_CAT(zovRowTIE##Itf##Cls, __LINE__)(Cls::MetaObject(), Itf::MetaObject(), \
                                                                  CreateTIE##Itf##Cls, nullptr, 1,     \
                                                                  "CreateTIE" #Itf #Cls)

// Row answered by the class itself (it derives from the interface); creator CreateBOA<Interface><Class>.
#define ZOVImplementBOA(Itf, Cls)                                                                    \
  extern "C" ZOV_EXPORT ZOVBaseUnknown* CreateBOA##Itf##Cls(ZOVBaseUnknown* iImpl) {                 \
    return ToCreateBOA(Cls::MetaObject(), Itf::ClassId(), iImpl);                                    \
  }                                                                                                  \
  static ZOVFillDictionary ZOV_CAT(zovRowBOA##Itf##Cls, __LINE__)(Cls::MetaObject(), Itf::MetaObject(), \
                                                                  CreateBOA##Itf##Cls, nullptr, 1,     \
                                                                  "CreateBOA" #Itf #Cls)

// Precondition restricting the plain row of a class or start-up type for an interface.
#define ZOVImplementConditional(ClassOrType, Itf, PreCond)                                         \
  static ZOVFillDictionary ZOV_CAT(zovCond, __LINE__)(ClassOrType, Itf::MetaObject()->IsA(), nullptr, \
                                                      PreCond, #PreCond)

// Creation of an object by its class name.
#define ZOVImplementCreationByName(Cls)                                                            \
  static struct ZOV_CAT(zovCreation##Cls, __LINE__) {                                              \
    ZOV_CAT(zovCreation##Cls, __LINE__)() {                                                        \
      ZOVFillDictionary::RegisterFunctionCreation(#Cls, &Cls::CreateItself);                       \
    }                                                                                              \
  } ZOV_CAT(zovCreationInstance##Cls, __LINE__)

#endif
