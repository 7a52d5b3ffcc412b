#include "service_orders/editor/ListaDeEscolha.h"

ListaDeEscolha* ListaDeEscolha::primeiroEhNenhum()
{
    firstRowIsNone = true;
    return this;
}

void ListaDeEscolha::monta()
{
    fill(db.query(query), firstItem);
}

Value ListaDeEscolha::value() const
{
    return firstRowIsNone && currentIndex() == 0 ? Null : KeyedCombo::value();
}

void ListaDeEscolha::setValue(const Value& key)
{
    if (selectKey(key.integer()) || key.integer() < 1)
        return;
    monta();
    setCurrentIndex(findData(key.integer()));
}

void ListaDeEscolha::escolhe(int key)
{
    monta();
    setCurrentIndex(findData(key));
    emit activated(currentIndex());
}
