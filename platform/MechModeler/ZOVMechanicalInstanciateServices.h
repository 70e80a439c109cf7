#ifndef ZOVMechanicalInstanciateServices_h
#define ZOVMechanicalInstanciateServices_h
// Copies of mechanical features made to be inserted elsewhere in the part.
#include "ZOVSpecTypes.h"

class ZOV_EXPORT ZOVMechanicalInstanciateServices {
 public:
  // A new feature of the source's type holding the source's values: its references (the elements
  // it is built on) shared, its knowledge parameters copied (same name, kind and value; the copies
  // are the new feature's own), its other aggregated elements and its results left out. Not
  // inserted anywhere. Null for a null source or one that is no spec object of this modeler.
  static ZOVISpecObject_var MechanicalInstanciateForCopy(ZOVISpecObject* iSource, const ZOVUnicodeString& iName,
                                                         ZOVIContainer* iContainer);
  // A copy of the source to be built in its stead, in the source's container: as a list of the
  // source alone gives it (MechanicalInstanciateByList), its own elements copied, answered as the
  // interface named (ZOVISpecObject). iName, when not empty, names it. Null for a null source,
  // one that is no spec object of this modeler, or a copy that does not answer that interface.
  static ZOVISpecObject_var MechanicalInstanciateForCopy(ZOVISpecObject* iSource, const ZOVUnicodeString& iName,
                                                         const ZOVUnicodeString& iInterface);
  // Copies of the listed features, in order, each with its own elements (those aggregated under it,
  // a sketch's geometry, a prism's limits) copied too and its knowledge parameters its own. A
  // reference to another listed feature, or to one of its own elements, points to the copy of it;
  // any other reference is shared. Each copy's reference (GetReference) is its source. Not inserted
  // anywhere; in iContainer, else the source's. A new list the caller deletes; null for an empty
  // list or a source that is no spec object of this modeler.
  static ZOVListValZOVISpecObject_var* MechanicalInstanciateByList(const ZOVListValZOVISpecObject_var& iSources,
                                                                    ZOVIContainer* iContainer);
  // Clones of the listed features, in order, made as MechanicalInstanciateByList makes its copies
  // (iContainer null: the sources' own), then settled as features of their own: each copy of an
  // element a source aggregates is aggregated under the clone of its father, and each clone gets the
  // name a new feature of its type gets in its container. iOption is kept for the callers' modes
  // (0: none defined). A new list the caller deletes; null as MechanicalInstanciateByList answers it.
  static ZOVListValZOVISpecObject_var* MechanicalCloneByList(const ZOVListValZOVISpecObject_var& iSources,
                                                              ZOVIContainer* iContainer, int iOption = 0);
  // Gives a copy the name a new feature of its type gets in its container ("<type>.<n>"), for a
  // copy that stays beside its source. E_FAIL for a null object or one outside a container.
  static HRESULT GiveNewName(ZOVISpecObject* ioCopy);
};

class ZOV_EXPORT ZOVMechanicalResetServices {
 public:
  // Brings each copy made by MechanicalInstanciateByList back in line with its source (its reference)
  // when that source is listed in iSources: values, parameter values, own elements and references
  // as a new copy would have them; only what differs is written, so that an unchanged copy stays up
  // to date. Copies of unlisted sources are left alone. E_FAIL when no copy was reset.
  static HRESULT MechanicalResetByList(ZOVListValZOVISpecObject_var& ioCopies, const ZOVListValZOVISpecObject_var& iSources);
};

#endif
