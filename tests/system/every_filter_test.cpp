#include "system/Sweep.h"

namespace {

/// Runs the form with each of its filters set in turn, so that no branch of its SQL is left unrun.
class EveryFilter : public Sweep {
    using Sweep::Sweep;

    void TestBody() override
    {
        withForm([this](TfrmSimples& form) {
            run(form);
            // A form whose dates open empty refuses to run until they are typed.
            for (DateEdit* edit : inView<DateEdit>(form))
                if (edit->isBlank())
                    edit->setDate(today());
            for (KeyedCombo* combo : inView<KeyedCombo>(form))
                tryCombo(form, *combo);
            for (CheckList* list : inView<CheckList>(form))
                tryList(form, *list);
            for (RadioGroup* group : inView<RadioGroup>(form))
                tryRadio(form, *group);
            for (CheckBox* box : inView<CheckBox>(form))
                tryBox(form, *box);
        });
    }

    void tryCombo(QWidget& form, KeyedCombo& combo)
    {
        const int before = combo.currentIndex();
        const auto choose = [&](int index) {
            combo.setCurrentIndex(index);
            emit combo.activated(index);
        };
        // A short list may hold kinds of query, and a long one only keys.
        for (int index = 0; index < (combo.count() > 5 ? 2 : combo.count()); ++index) {
            trying = combo.caption() + ": " + combo.itemText(index);
            choose(index);
            run(form);
        }
        choose(before);
    }

    void tryList(QWidget& form, CheckList& list)
    {
        if (list.count() == 0)
            return;
        trying = list.caption();
        const Qt::CheckState before = list.list->item(0)->checkState();
        list.list->item(0)->setCheckState(before == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        run(form);
        list.list->item(0)->setCheckState(before);
    }

    void tryRadio(QWidget& form, RadioGroup& group)
    {
        const int before = group.index();
        for (int index = 0; group.item(index); ++index) {
            trying = group.caption() + ": " + group.item(index)->text();
            group.item(index)->click();
            run(form);
        }
        group.setIndex(before);
    }

    void tryBox(QWidget& form, CheckBox& box)
    {
        trying = box.caption();
        box.click();
        for (HourEdit* edit : inView<HourEdit>(form))
            edit->setTime(QTime(8, 0));
        run(form);
        box.click();
    }
};

const bool registered = sweepMenu<EveryFilter>("EveryFilter");

} // namespace
