/*
 * Registry of streets, where the choice of a state refills the cities and the choice of a city
 * refills the neighbourhoods. A city or neighbourhood typed by the user is added only to its
 * combo, under a placeholder key, and parametros passes the names on for storing with the street.
 * Clearing the form and loading a record both go through montaCidades, which keeps the three
 * combos in step.
 */
#include "registries/ufrmCadLogradouro.h"

namespace {

/// The key of a city or neighbourhood that will be stored with the street.
constexpr int aindaSemChave = -1;

/// Asks for a name and selects it, adding it to the list unless it is there. False when cancelled.
bool acrescenta(KeyedCombo* places, const QString& title, const QString& prompt)
{
    const auto typed = Geral.InputComMascara(title, prompt, "");
    if (!typed)
        return false;
    // Outer spaces are dropped and inner runs reduced to one, so "  nova   vila " becomes "NOVA
    // VILA" before its length is checked.
    const QString name = typed->simplified().toUpper();
    require(name.size() <= 100, "O nome pode ter no máximo 100 caracteres.");

    const auto plain = [](const QString& place) { return Geral.RemoveAcento(place).toUpper(); };
    // Index 0 holds the prompt, so the search starts at 1. Names are compared without accents or
    // case: typing "sao jose" selects an existing "SÃO JOSÉ" and adds no second entry.
    int index = 1;
    while (index < places->count() && plain(places->itemText(index)) != plain(name))
        ++index;
    // Reaching the count means that nothing matched. The new item is appended at that same index,
    // so the selection below is right in both cases.
    if (index == places->count())
        places->addItem(name, aindaSemChave);
    places->setCurrentIndex(index);
    return true;
}

/// Other systems store the code without its hyphen.
Sql comCEP(const QString& typed)
{
    const QString digits = digitsOf(typed);
    require(digits.size() == 8, "Digite os 8 dígitos do CEP.", Refusal::information);
    // Both spellings are compared whole: 12345678 is looked up as "12345678" and as "12345-678".
    return Sql("idLogradouro in (select idLogradouro from tbgLogradouro where cdCEP in (?, ?))", digits,
               QString(digits).insert(5, '-'));
}

} // namespace

TfrmCadLogradouro::TfrmCadLogradouro() : TfrmCadExtenso("Cadastro de Logradouros", "idLogradouro")
{
    setTable("tbgLogradouro");
    addSearch(porTrecho("Logradouro", "nmLogradouro"));
    addSearch({"CEP", comCEP, "99999-999"});
    addSearch(porTrecho("Bairro", "nmBairro"));
    dbg->setColumns({{"nmLogradouro", "Logradouro", 280},
                     {"nmBairro", "Bairro", 180},
                     {"nmCidade", "Cidade", 180},
                     {"sgEstado", "UF", 40},
                     {"cdCEP", "CEP", 90}});

    cmbEstado->setMinimumContentsLength(3);
    cmbEstado->onChosen([this] { montaCidades(); });
    cmbCidade->onChosen([this] { montaBairros(); });
    cmbCidade->addButton(
        "Nova cidade", [this] { btnNovaCidadeClick(); }, "list-add");
    cmbBairro->addButton(
        "Novo bairro", [this] { btnNovoBairroClick(); }, "list-add");
    setFields(Column{Row{edtLogradouro, edtCEP}, Row{cmbEstado, share(1, cmbCidade), share(1, cmbBairro)}});
    preferredSize = {900, 0};
}

Sql TfrmCadLogradouro::MontaQry(bool PreencherCampos) const
{
    const Sql streets("select *, nmBairro as Bairro, nmCidade as Cidade, sgEstado as UF from vwEndereco where true");
    return listaLimitada(streets, PreencherCampos, "idLogradouro", "nmLogradouro, nmCidade, nmBairro");
}

void TfrmCadLogradouro::RetornaDados()
{
    cmbEstado->fill(db.query("select idEstado, sgEstado from tbgEstado order by sgEstado"), "---");
}

void TfrmCadLogradouro::montaCidades(int idCidade, int idBairro)
{
    cmbCidade->fill(
        db.query("select idCidade, nmCidade from tbgCidade where idEstado = ? order by 2", cmbEstado->key()),
        "-- Selecione uma Cidade --");
    // The city must be selected before montaBairros runs, because that reads the key of cmbCidade;
    // in the opposite order the neighbourhoods would be those of another city.
    cmbCidade->selectKey(idCidade);
    montaBairros(idBairro);
}

void TfrmCadLogradouro::montaBairros(int idBairro)
{
    cmbBairro->fill(
        db.query("select idBairro, nmBairro from tbgBairro where idCidade = ? order by 2", cmbCidade->key()),
        "-- Selecione um Bairro --");
    cmbBairro->selectKey(idBairro);
}

void TfrmCadLogradouro::btnNovaCidadeClick()
{
    // Index 0 is the prompt, so a greater index means that a state was chosen.
    require(cmbEstado->currentIndex() > 0, "Escolha primeiro o estado.", cmbEstado);
    // The neighbourhoods must follow the city now selected. One just added has the key -1, for
    // which no stored neighbourhood is expected, so only the prompt remains; one already in the
    // list brings its own.
    if (acrescenta(cmbCidade, "Nova Cidade", "Nome da cidade"))
        montaBairros();
}

void TfrmCadLogradouro::btnNovoBairroClick()
{
    require(cmbCidade->currentIndex() > 0, "Escolha primeiro a cidade.", cmbCidade);
    acrescenta(cmbBairro, "Novo Bairro", "Nome do bairro");
}

void TfrmCadLogradouro::Limpa()
{
    TfrmCadExtenso::Limpa();
    // Runs after the base has cleared the fields, so that the cities are listed for the state left
    // in cmbEstado and not for the previous record's.
    montaCidades();
}

void TfrmCadLogradouro::SetFields()
{
    // The base comes first because montaCidades lists the cities of the state that cmbEstado
    // holds. The keys of the record then select its city and neighbourhood in the fresh lists.
    TfrmCadExtenso::SetFields();
    montaCidades(QRY().integer("idCidade"), QRY().integer("idBairro"));
}

void TfrmCadLogradouro::ValidaCampos()
{
    require(!edtLogradouro->isBlank(), "Informe o nome do logradouro.", edtLogradouro);
    require(cmbEstado->currentIndex() > 0, "Escolha o estado.", cmbEstado);
    // The index is tested and not the key: a city just added has the key -1 and is still a valid
    // choice, and the same goes for the neighbourhood.
    require(cmbCidade->currentIndex() > 0, "Escolha a cidade.", cmbCidade);
    require(cmbBairro->currentIndex() > 0, "Escolha o bairro.", cmbBairro);

    // A long street has a row for each of its postal codes.
    const bool repeated = db.exists(R"(
        select from vwEndereco
        where idBairro = ? and same_name(nmLogradouro, ?) and coalesce(cdCEP, '') = ? and idLogradouro <> ?)",
                                    cmbBairro->key(), edtLogradouro->value(), edtCEP->value().text(), ChaveID);
    // The same name in the same neighbourhood is refused only if the postal code is equal too,
    // with coalesce letting an empty code match a null one. Leaving out ChaveID keeps a record
    // under edit from counting as its own duplicate.
    require(!repeated, "Este logradouro já está cadastrado neste bairro.", edtLogradouro);
}

Params TfrmCadLogradouro::parametros() const
{
    // The names are passed because a place added in the form has no key of its own yet, only the
    // placeholder.
    return TfrmCadExtenso::parametros()
        .set("@nmCidade", cmbCidade->currentText())
        .set("@nmBairro", cmbBairro->currentText());
}
