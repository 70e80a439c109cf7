#ifndef ZOVMfPropagationAdapter_h
#define ZOVMfPropagationAdapter_h
// Base of the propagation extensions (ZOVIMfPropagation through a generated adapter): keeps the
// initial B-rep and answers every operation; a propagation type overrides CanPropagate, ResolveCells
// and GetPropagationType.
//   GetCells           ResolveCells
//   GetBody            the initial B-rep's body (ZOVIMfBRep::GetBody, no context); the scope is unused
//   ResolveInitialCells the initial B-rep's cells (ZOVIMfBRep::ListCells, no context)
//   ResolveCells       ResolveInitialCells (no propagation); CanPropagate 0; type ""
//   ResolveSecours, ResolveSecondaryInits: nothing, S_OK
#include "ZOVClassMacros.h"
#include "ZOVIMfPropagation.h"

class ZOV_EXPORT ZOVMfPropagationAdapter : public ZOVBaseUnknown {
  ZOVDeclareClass;

 public:
  ZOVMfPropagationAdapter();
  ~ZOVMfPropagationAdapter() override;

  virtual HRESULT Init(const ZOVBaseUnknown_var& iInitialBRep);
  virtual int GetNbInits();
  virtual HRESULT GetCells(ZOVBrpScope* iScope, ZOVListValZOVBaseUnknown_var& ioCells, ZOVMfResolution iResolution);
  virtual ZOVBody* GetBody(ZOVBrpScope* iScope);
  virtual int ResolveInitialCells(ZOVBrpScope* iScope, ZOVListValZOVBaseUnknown_var& ioCells, ZOVMfResolution iResolution);
  virtual ZOVBaseUnknown_var GetInitialBRep();
  virtual int CanPropagate();
  virtual void ResolveCells(ZOVBrpScope* iScope, ZOVListValZOVBaseUnknown_var& ioCells, ZOVMfResolution iResolution);
  virtual ZOVBaseUnknown_var GetNamingReference();
  virtual ZOVUnicodeString GetPropagationType();
  virtual void Dump();
  virtual HRESULT ResolveSecours(ZOVBrpScope* iScope, ZOVListValZOVBaseUnknown_var& ioCells);
  virtual HRESULT ResolveSecondaryInits(ZOVBrpScope* iScope, ZOVListValZOVBaseUnknown_var& ioCells);
  // The adapter's comparison: the same initial B-rep and propagation type.
  int IsSame(ZOVBaseUnknown* iOther);

 private:
  ZOVBaseUnknown_var _initial;
  bool _initialIsSelf = false;  // the propagation is its own initial B-rep (not held)
};

#endif
