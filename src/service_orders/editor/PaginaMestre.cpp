#include "service_orders/editor/PaginaMestre.h"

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

std::vector<Field*> PaginaMestre::campos() const
{
    std::vector<Field*> fields = fieldsOf(this);
    if (const QWidget* folha = folhaSemUso())
        std::erase_if(fields, [folha](Field* field) { return folha->isAncestorOf(field->widget()); });
    return fields;
}

TextEdit* textoDaOS(const QString& caption, const QString& column, int maxLength)
{
    return text(caption, column, maxLength)->shownTrimmed()->nullWhenBlank();
}

Record pessoaDaOS(int idPessoa)
{
    if (idPessoa < 1)
        return {};
    return db.first(R"(
        select *, case when flPessoaFisica then formatarCPF(cdCPF) else formatarCNPJ(cdCNPJ) end as documento
        from vwPessoa
        where idPessoa = ?)",
                    idPessoa);
}

void recusaFalecida(const Record& pessoa)
{
    require(pessoa.isNull("dtFalecimento"), "Esta pessoa já está falecida.");
}
