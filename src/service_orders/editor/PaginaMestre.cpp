/*
 * Fills a master page from an order's row and reads the people that the order names. Showing a row
 * clears the fields, sets those whose column is present, and then lets the page finish in
 * carregou. People come from the living PessoasDaOS when it holds the key, and otherwise from a
 * statement of their own.
 */
#include "service_orders/editor/PaginaMestre.h"

#include "service_orders/editor/Endereco.h"

void PaginaMestre::mostra(const Record& os)
{
    clearFields(this);
    for (Field* field : fieldsOf(this)) {
        field->markCaption(false);
        if (os.has(field->column))
            field->setValue(os[field->column]);
    }
    carregou(os);
}

std::vector<Sql> PaginaMestre::listasDe(const Record& os) const
{
    std::vector<Sql> listas;
    for (const CampoDeEndereco* endereco : descendants<CampoDeEndereco>(this))
        if (os.has(endereco->column))
            std::ranges::move(endereco->consultasPara(os[endereco->column]), std::back_inserter(listas));
    return listas;
}

std::vector<Field*> PaginaMestre::campos() const
{
    std::vector<Field*> fields = fieldsOf(this);
    // Fields inside the unused sheet are left out, however deeply they are nested in it.
    if (const QWidget* folha = folhaSemUso())
        std::erase_if(fields, [folha](Field* field) { return folha->isAncestorOf(field->widget()); });
    return fields;
}

TextEdit* textoDaOS(const QString& caption, const QString& column, int maxLength)
{
    return text(caption, column, maxLength)->shownTrimmed()->nullWhenBlank();
}

namespace {

const PessoasDaOS* pessoasLidas = nullptr;

Sql pessoasDaOS(const Sql& condicao)
{
    return Sql(R"(
        select *, case when flPessoaFisica then formatarCPF(cdCPF) else formatarCNPJ(cdCNPJ) end as documento
        from vwPessoa
        where ?)",
               condicao);
}

} // namespace

PessoasDaOS::PessoasDaOS(const QList<int>& keys) : antes(pessoasLidas)
{
    // Keys below 1 and repeats are dropped: 7, 0, 7, 9 asks for 7 and 9.
    QList<int> pessoas;
    for (const int key : keys)
        if (key > 0 && !pessoas.contains(key))
            pessoas << key;
    if (!pessoas.isEmpty())
        for (const Record& pessoa : db.query(pessoasDaOS(Sql("idPessoa = any(?)", pessoas))))
            lidas.insert(pessoa.integer("idPessoa"), pessoa);
    // One that is not on record any more is none, as its own statement would have found.
    for (const int key : pessoas)
        if (!lidas.contains(key))
            lidas.insert(key, Record());
    // Set last, so that a failed read, after which no destructor runs, leaves no pointer to a
    // half-built object.
    pessoasLidas = this;
}

PessoasDaOS::~PessoasDaOS()
{
    pessoasLidas = antes;
}

Record pessoaDaOS(int idPessoa)
{
    if (idPessoa < 1)
        return {};
    // A key held with an empty record also counts as read, so a missing person costs no second
    // query.
    if (pessoasLidas && pessoasLidas->lidas.contains(idPessoa))
        return pessoasLidas->lidas.value(idPessoa);
    return db.first(pessoasDaOS(Sql("idPessoa = ?", idPessoa)));
}

void recusaFalecida(const Record& pessoa)
{
    require(pessoa.isNull("dtFalecimento"), "Esta pessoa já está falecida.");
}
