// Operand rewrites of a journal.
#include "ZOVTopJournalTools.h"

#include "ZOVRoxJournal.h"

// Redirects the first operands of journal items to cells of chosen input bodies. AddInputBody
// fills an ordered list without repeats, whose order is the search priority, and ReplaceOperandes
// looks up each operand in it. The configuration argument is not used.
ZOVTopJournalTools::ZOVTopJournalTools(ZOVRoxJournalList* iJournal, ZOVBody* iBody, ZOVSoftwareConfiguration*)
    : _journal(iJournal) {
  AddInputBody(iBody);
}

ZOVTopJournalTools::~ZOVTopJournalTools() = default;

void ZOVTopJournalTools::AddInputBody(ZOVBody* iBody) {
  if (!iBody) return;
  for (const ZOVBody_var& b : _inputs)
    if (b.get() == iBody) return;
  _inputs.push_back(ZOVBody_var(iBody));
}

int ZOVTopJournalTools::ReplaceOperandes() {
  if (!_journal || _inputs.empty()) return 0;
  ZOVListPtrZOVRoxJournalItem items;
  _journal->GetItems(items);
  int replaced = 0;
  for (ZOVRoxJournalItem* item : items) {
    const ZOVListPtrZOVGeometry& firsts = *item->GetFirstObjs();
    for (int i = 1; i <= firsts.Size(); ++i) {
      const ZOVCell* cell = dynamic_cast<const ZOVCell*>(firsts[i]);
      if (!cell) continue;
      bool own = false;
      ZOVCell* same = nullptr;
      for (const ZOVBody_var& b : _inputs) {
        ZOVCell* found = b->FindSameCell(cell);
        // The cell itself was found, so the operand already belongs to an input. This outweighs a
        // match from an earlier body, which is why the search goes on after a first match.
        if (found == cell) {
          own = true;
          break;
        }
        // Only the first match is kept, so the earliest input body wins.
        if (found && !same) same = found;
      }
      if (own || !same) continue;
      item->ReplaceFirstObj(i, same);
      ++replaced;
    }
  }
  return replaced;
}
