/*
 * Records which objects an operation made from which others, as a tree of items and nested lists.
 * Items hold references on their objects, lists own their entries, and each entry points back to
 * the list that holds it. Items not yet written wait in a pending function, which Settle runs
 * before the entries are reported to, walked, flattened, copied or transferred. The queries
 * flatten the active part of the tree with GetItems, then match objects in it.
 */
#include "ZOVRoxJournal.h"

#include <algorithm>

#include "ZOVOccAccess.h"
#include "ZOVSoftwareConfiguration.h"

namespace {
// One reference is taken per place in the list, so an object listed twice is held twice and
// ReleaseAll gives back just as many.
void Hold(ZOVListPtrZOVGeometry& oList, const ZOVListPtrZOVGeometry& iFrom) {
  for (ZOVGeometry* g : iFrom)
    if (g) {
      g->AddRef();
      oList.Append(g);
    }
}
void ReleaseAll(ZOVListPtrZOVGeometry& ioList) {
  for (ZOVGeometry* g : ioList) g->Release();
  ioList.RemoveAll();
}
// Two distinct cell objects can stand for the same cell, so different pointers are not enough to
// tell them apart; IsSameCell decides for cells.
bool SameObject(const ZOVGeometry* a, const ZOVGeometry* b) {
  if (a == b) return true;
  const ZOVCell* ca = dynamic_cast<const ZOVCell*>(a);
  const ZOVCell* cb = dynamic_cast<const ZOVCell*>(b);
  return ca && cb && ca->IsSameCell(cb);
}
// Compares pointers, unlike SameObject: two distinct objects of one cell are both appended.
void AppendNew(ZOVListPtrZOVGeometry& oList, ZOVGeometry* g) {
  for (ZOVGeometry* x : oList)
    if (x == g) return;
  oList.Append(g);
}
}  // namespace

ZOVRoxJournalItem::ZOVRoxJournalItem(int iType, const ZOVListPtrZOVGeometry& iFirsts, const ZOVListPtrZOVGeometry& iLasts,
                                     ZOVRoxJournalInfo* iInfo)
    : _type(iType), _info(iInfo) {
  Hold(_firsts, iFirsts);
  Hold(_lasts, iLasts);
}

ZOVRoxJournalItem::~ZOVRoxJournalItem() {
  ReleaseAll(_firsts);
  ReleaseAll(_lasts);
  delete _info;
}

void ZOVRoxJournalItem::ForgetConstructionObjects() { ReleaseAll(_firsts); }

void ZOVRoxJournalItem::ReplaceFirstObj(int iPosition, ZOVGeometry* iObject) {
  if (!iObject || iPosition < 1 || iPosition > _firsts.Size() || _firsts[iPosition] == iObject) return;
  // The new object is referenced before the former one is released, in case that release would
  // drop the last hold on it.
  iObject->AddRef();
  _firsts[iPosition]->Release();
  _firsts[iPosition] = iObject;
}

ZOVRoxJournalItem* ZOVRoxJournalItem::Duplicate() const {
  // The information is cloned because each item deletes its own. The copy has no parent until a
  // list takes it.
  ZOVRoxJournalItem* d = new ZOVRoxJournalItem(_type, _firsts, _lasts, _info ? _info->Clone() : nullptr);
  d->_active = _active;
  return d;
}

ZOVRoxJournalList::ZOVRoxJournalList(ZOVSoftwareConfiguration* iConfiguration, ZOVRoxJournalList* iParent)
    : _config(iConfiguration) {
  if (_config) _config->AddRef();
  if (iParent) iParent->InsertJournal(this);
}

ZOVRoxJournalList::~ZOVRoxJournalList() {
  // The token expires first and the pending work is dropped, so the Settle inside RemoveAll has
  // nothing to run. Otherwise a result would be made for a list that is going away.
  _life.reset();
  _pending = nullptr;
  if (_parent) _parent->Detach(this);
  RemoveAll();
  if (_config) _config->Release();
}

void ZOVRoxJournalList::Settle() const {
  if (!_pending) return;
  // The function is moved out and cleared before it is called, because it reports into this list
  // and Report calls Settle again; left in place it would recurse. If it throws, it is not tried
  // again.
  std::function<void()> make = std::move(_pending);
  _pending = nullptr;
  make();
}

std::weak_ptr<int> ZOVRoxJournalList::GetLifeToken() const {
  if (!_life) _life = std::make_shared<int>(0);
  return _life;
}

void ZOVRoxJournalList::RemoveAll() {
  Settle();
  std::vector<ZOVRoxJournal*> entries;
  // The entries are swapped out and lose their parent before they are deleted, so that a nested
  // list's destructor does not call Detach on this list during the loop.
  entries.swap(_entries);
  for (ZOVRoxJournal* e : entries) {
    e->_parent = nullptr;
    delete e;
  }
}

void ZOVRoxJournalList::Detach(ZOVRoxJournal* iEntry) {
  auto it = std::find(_entries.begin(), _entries.end(), iEntry);
  if (it != _entries.end()) _entries.erase(it);
  iEntry->_parent = nullptr;
}

ZOVRoxJournalItem* ZOVRoxJournalList::Report(int iType, const ZOVListPtrZOVGeometry& iFirsts,
                                             const ZOVListPtrZOVGeometry& iLasts, ZOVRoxJournalInfo* iInfo) {
  Settle();
  ZOVRoxJournalItem* item = new ZOVRoxJournalItem(iType, iFirsts, iLasts, iInfo);
  item->_parent = this;
  _entries.push_back(item);
  return item;
}

ZOVRoxJournalItem* ZOVRoxJournalList::ReportCreation(const ZOVListPtrZOVGeometry& iConstruction, ZOVGeometry* iConstructed,
                                                     ZOVRoxJournalInfo* iInfo) {
  ZOVListPtrZOVGeometry lasts;
  if (iConstructed) lasts.Append(iConstructed);
  return Report(ZOVRoxCreation, iConstruction, lasts, iInfo);
}

ZOVRoxJournalItem* ZOVRoxJournalList::ReportModification(ZOVGeometry* iOld, const ZOVListPtrZOVGeometry& iNew,
                                                         ZOVRoxJournalInfo* iInfo) {
  ZOVListPtrZOVGeometry firsts;
  if (iOld) firsts.Append(iOld);
  // The number of new objects picks the type: three give a subdivision (24), one gives a
  // modification (23), and an empty list also gives 23.
  return Report(iNew.Size() > 1 ? ZOVRoxSubdivision : ZOVRoxModification, firsts, iNew, iInfo);
}

ZOVRoxJournalItem* ZOVRoxJournalList::ReportDeletion(ZOVGeometry* iOld) {
  ZOVListPtrZOVGeometry firsts, none;
  if (iOld) firsts.Append(iOld);
  return Report(ZOVRoxDeletion, firsts, none, nullptr);
}

ZOVRoxJournal* ZOVRoxJournalList::Next(ZOVRoxJournal* iCurrent) const {
  Settle();
  if (!iCurrent) {
    _cursor = 0;
    return _entries.empty() ? nullptr : _entries.front();
  }
  // The cursor is a hint. When it no longer points at iCurrent, as after a removal or when two
  // walks alternate, a search finds the place again; an entry that is not in the list ends the
  // walk with null.
  if (_cursor >= _entries.size() || _entries[_cursor] != iCurrent) {
    auto it = std::find(_entries.begin(), _entries.end(), iCurrent);
    if (it == _entries.end()) return nullptr;
    _cursor = (size_t)(it - _entries.begin());
  }
  if (++_cursor >= _entries.size()) return nullptr;
  return _entries[_cursor];
}

void ZOVRoxJournalList::Tass() {
  Settle();
  std::vector<ZOVRoxJournal*> flat;
  std::vector<ZOVRoxJournal*> entries;
  entries.swap(_entries);
  for (ZOVRoxJournal* e : entries) {
    if (ZOVRoxJournalList* l = e->CastToReportList()) {
      // The nested list is flattened first, so what it hands over is items alone: a, (b, (c)), d
      // becomes a, b, c, d. It must be emptied and detached before the delete, or its destructor
      // would delete the lifted items.
      l->Tass();
      for (ZOVRoxJournal* x : l->_entries) {
        x->_parent = this;
        flat.push_back(x);
      }
      l->_entries.clear();
      l->_parent = nullptr;
      delete l;
    } else {
      flat.push_back(e);
    }
  }
  _entries.swap(flat);
}

void ZOVRoxJournalList::InsertJournal(ZOVRoxJournalList* iChild) {
  if (!iChild) return;
  // Walking up from this list refuses iChild when it is this list or one of its ancestors, since a
  // list that owned itself through its children would loop in each walk and in deletion.
  for (const ZOVRoxJournalList* p = this; p; p = p->_parent)
    if (p == iChild) return;
  if (iChild->_parent) iChild->_parent->Detach(iChild);
  iChild->_parent = this;
  _entries.push_back(iChild);
}

void ZOVRoxJournalList::Transfer(ZOVRoxJournalList* iTarget, int) {
  Settle();
  if (!iTarget || iTarget == this) return;
  std::vector<ZOVRoxJournal*> entries;
  entries.swap(_entries);
  for (ZOVRoxJournal* e : entries) {
    if (ZOVRoxJournalList* l = e->CastToReportList()) {
      // The entry has already left the vector, so its parent is cleared to keep InsertJournal from
      // detaching it again.
      l->_parent = nullptr;
      iTarget->InsertJournal(l);
    } else {
      e->_parent = iTarget;
      iTarget->_entries.push_back(e);
    }
  }
}

ZOVRoxJournal* ZOVRoxJournalList::Duplicate(ZOVRoxJournalList* iParent, int iFlag) const {
  Settle();
  ZOVRoxJournalList* copy = new ZOVRoxJournalList(_config, iParent);
  copy->_active = _active;
  for (ZOVRoxJournal* e : _entries) {
    if (ZOVRoxJournalList* l = e->CastToReportList()) {
      // The nested copy attaches itself to the new list through its constructor, so its return
      // value is not needed; an item has to be attached by hand below.
      l->Duplicate(copy, iFlag);
    } else if (ZOVRoxJournalItem* it = e->CastToReportItem()) {
      ZOVRoxJournalItem* d = it->Duplicate();
      d->_parent = copy;
      copy->_entries.push_back(d);
    }
  }
  return copy;
}

void ZOVRoxJournalList::GetItems(ZOVListPtrZOVRoxJournalItem& oItems) const {
  Settle();
  for (ZOVRoxJournal* e : _entries) {
    // An inactive list hides its whole content, even the items in it that are active.
    if (!e->GetActiveMode()) continue;
    if (ZOVRoxJournalList* l = e->CastToReportList())
      l->GetItems(oItems);
    else if (ZOVRoxJournalItem* it = e->CastToReportItem())
      oItems.Append(it);
  }
}

void ZOVRoxJournalList::FindFirsts(const ZOVGeometry* iObject, ZOVListPtrZOVGeometry& oFirsts) const {
  ZOVListPtrZOVRoxJournalItem items;
  GetItems(items);
  for (ZOVRoxJournalItem* it : items)
    for (ZOVGeometry* g : *it->GetLastObjs())
      if (SameObject(g, iObject)) {
        for (ZOVGeometry* f : *it->GetFirstObjs()) AppendNew(oFirsts, f);
        // One match is enough for an item; the search goes on with the next item, which may add
        // other first objects.
        break;
      }
}

void ZOVRoxJournalList::FindLasts(const ZOVGeometry* iObject, ZOVListPtrZOVGeometry& oLasts) const {
  ZOVListPtrZOVRoxJournalItem items;
  GetItems(items);
  for (ZOVRoxJournalItem* it : items)
    for (ZOVGeometry* g : *it->GetFirstObjs())
      if (SameObject(g, iObject)) {
        for (ZOVGeometry* l : *it->GetLastObjs()) AppendNew(oLasts, l);
        break;
      }
}
