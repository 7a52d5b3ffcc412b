/*
 * Drives the chained address combos and the field built on them. A choice at one level refills
 * lists below it through monta, while a known street is shown by selecionaRua, which reads the
 * address and its lists together. Levels are numbered from 0 (state) to 3 (street), and that
 * number indexes the combos, the prompts and the queries alike. CampoDeEndereco adds the street's
 * own key, the postal code and the registry button, and emits escolhido for what the user picks.
 */
#include "service_orders/editor/Endereco.h"

#include "registries/ufrmCadLogradouro.h"

namespace {

struct Nivel {
    const char *prompt, *query;
};

// The query of level n takes the key chosen at level n - 1; the first takes none.
constexpr Nivel consultas[] = {
    {"---", "select idEstado, sgEstado from tbgEstado order by sgEstado"},
    {"-- Selecione uma Cidade -", "select idCidade, nmCidade from tbgCidade where idEstado = ? order by nmCidade"},
    {"-- Selecione um Bairro -", "select idBairro, nmBairro from tbgBairro where idCidade = ? order by nmBairro"},
    {"-- Selecione um Logradouro -",
     "select idLogradouro, nmLogradouro from tbgLogradouro where idBairro = ? order by nmLogradouro, idLogradouro"},
};

Record enderecoDe(int idLogradouro)
{
    return idLogradouro > 0 ? db.first("select * from vwEndereco where idLogradouro = ?", idLogradouro) : Record();
}

KeyedCombo* listaDeEstados(CampoDeEndereco::Estados estados, const QStringList& prompts)
{
    if (estados == CampoDeEndereco::lidosAqui)
        return sized(4, choice("UF"));
    return sized(4, listaDeEstados("UF", {}, prompts.value(0, consultas[0].prompt)));
}

} // namespace

ListaDeEscolha* listaDeEstados(const QString& caption, const QString& column, const QString& prompt)
{
    return new ListaDeEscolha(caption, column, consultas[0].query, prompt);
}

CascataDeEndereco::CascataDeEndereco(std::vector<KeyedCombo*> combos, QStringList prompts, Alcance alcance)
    : niveis(std::move(combos)), prompts(std::move(prompts))
{
    // Given prompts replace the first defaults: with two given, levels 2 and 3 keep theirs. The
    // parameter has been moved from and hides the member, hence this->.
    for (size_t nivel = this->prompts.size(); nivel < std::size(consultas); ++nivel)
        this->prompts << consultas[nivel].prompt;
    for (size_t nivel = 0; nivel + 1 < niveis.size(); ++nivel)
        niveis[nivel]->onChosen([this, nivel, alcance] {
            const size_t ate = alcance == todosAbaixo ? niveis.size() : nivel + 2;
            for (size_t abaixo = nivel + 1; abaixo < ate; ++abaixo)
                monta(abaixo, 0);
            if (ate == niveis.size())
                ultimoRefeito();
        });
    if (!dynamic_cast<ListaDeEscolha*>(niveis.front()))
        niveis.front()->fill(db.query(consultas[0].query), this->prompts[0]);
}

void CascataDeEndereco::seleciona(const QList<int>& keys)
{
    niveis.front()->selectKey(keys.value(0));
    // Top down, since monta reads the key selected above. Past the end of keys, value() gives 0,
    // which stands for the prompt.
    for (size_t nivel = 1; nivel < niveis.size(); ++nivel)
        monta(nivel, keys.value(qsizetype(nivel)));
}

std::vector<Sql> CascataDeEndereco::consultasDe(const QList<int>& keys) const
{
    std::vector<Sql> lidas;
    // Same condition as in monta, so what is read ahead matches what is read later: keys {5, 40}
    // give the cities of state 5 and the neighbourhoods of city 40, and no street query.
    for (size_t nivel = 1; nivel < niveis.size(); ++nivel)
        if (const int acima = keys.value(qsizetype(nivel) - 1); acima > 0)
            lidas.emplace_back(consultas[nivel].query, acima);
    return lidas;
}

std::vector<Sql> CascataDeEndereco::consultasDaRua(int idLogradouro) const
{
    if (idLogradouro < 1)
        return {};
    // Each level lists what lies in the street's place of the level above, as a choice there would.
    static const char* const acima[] = {"idEstado", "idCidade", "idBairro"};
    std::vector<Sql> lidas{
        Sql("select idEstado, idCidade, idBairro, cdCEP from vwEndereco where idLogradouro = ?", idLogradouro)};
    // The parent key is a subselect on the street, so the lists can be asked for before its city
    // or state is known. Entry 0 of the result is the address row and entry n the list of level n,
    // an order that selecionaRua relies on.
    for (size_t nivel = 1; nivel < niveis.size(); ++nivel)
        lidas.emplace_back(consultas[nivel].query, Sql("(select ? from vwEndereco where idLogradouro = ?)",
                                                       Sql(acima[nivel - 1]), idLogradouro));
    return lidas;
}

Value CascataDeEndereco::selecionaRua(int idLogradouro)
{
    if (idLogradouro < 1) {
        seleciona({});
        return Null;
    }
    const std::vector<Rows> listas = consultasJuntas(consultasDaRua(idLogradouro));
    const Record rua = listas.front().first();
    const QList<int> keys{rua.integer("idEstado"), rua.integer("idCidade"), rua.integer("idBairro"), idLogradouro};
    niveis.front()->selectKey(keys.value(0));
    // Filled from the lists already read; going through monta would query level by level.
    for (size_t nivel = 1; nivel < niveis.size(); ++nivel)
        niveis[nivel]->fill(listas[nivel], prompts[qsizetype(nivel)])->selectKey(keys.value(qsizetype(nivel)));
    return rua["cdCEP"];
}

// Needs nivel >= 1 and the level above already settled, as its key picks the rows.
void CascataDeEndereco::monta(size_t nivel, int key)
{
    const int acima = niveis[nivel - 1]->key();
    const Rows rows = acima > 0 ? consultaDeLista(Sql(consultas[nivel].query, acima)) : Rows();
    niveis[nivel]->fill(rows, prompts[qsizetype(nivel)])->selectKey(key);
}

// Members are initialised in the order of the class declaration: cmbEstado reads prompts before
// cascata moves it away, and cascata comes last because it takes all four combos.
CampoDeEndereco::CampoDeEndereco(const QString& local, const QString& column, Uso uso, QStringList prompts,
                                 CascataDeEndereco::Alcance alcance, Estados estados)
    : Field({}, column),
      uso(uso),
      cmbEstado(listaDeEstados(estados, prompts)),
      cascata({cmbEstado, cmbCidade, cmbBairro, cmbLogradouro}, std::move(prompts), alcance)
{
    cmbEstado->setObjectName("cmbEstado" + local);
    cmbCidade->setObjectName("cmbCidade" + local);
    cmbBairro->setObjectName("cmbBairro" + local);
    cmbLogradouro->setObjectName("cmbLogradouro" + local);
    // The cascade puts no handler on its last level, so the street's is attached here.
    cmbLogradouro->onChosen([this] { cmbLogradouroClick(); });
    btnEndereco = cmbLogradouro->addButton("Localizar/cadastrar Logradouro", [this] { btnEnderecoClick(); });
    edtCEP->setHidden(uso == opcional);
    Row{cmbEstado, share(3, cmbCidade), share(3, cmbBairro), share(5, cmbLogradouro), edtCEP}.fill(this, 0);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFocusProxy(cmbLogradouro);
}

// An optional address answers from idLogradouro: with street 812 stored, changing the city puts
// the list on its prompt but the value stays 812. A mandatory one answers from the list, so the
// same change drops the street.
Value CampoDeEndereco::value() const
{
    return uso == obrigatorio ? cmbLogradouro->value() : TGeral::RetornaNulo(idLogradouro);
}

// Does not emit escolhido, so loading a row is not taken for a choice of the user.
void CampoDeEndereco::setValue(const Value& key)
{
    idLogradouro = key.integer();
    edtCEP->setValue(cascata.selecionaRua(idLogradouro));
}

void CampoDeEndereco::habilitaListas(bool enabled)
{
    for (KeyedCombo* lista : {cmbEstado, cmbCidade, cmbBairro, cmbLogradouro})
        lista->setEnabled(enabled);
    // The button beside a list follows it unless told otherwise.
    btnEndereco->setEnabled(true);
}

void CampoDeEndereco::cmbLogradouroClick()
{
    // Stored before the signal, so that a listener asking for value() gets the new street. On the
    // prompt the key is 0, and enderecoDe returns an empty record without a query.
    idLogradouro = cmbLogradouro->key();
    edtCEP->setValue(enderecoDe(idLogradouro)["cdCEP"]);
    escolhido(idLogradouro);
}

void CampoDeEndereco::btnEnderecoClick()
{
    if (const Record logradouro = Geral.CriaFormSP<TfrmCadLogradouro>()) {
        // Rebuilds all lists around the picked street, which may lie in another city; the signal
        // has to follow by hand because setValue is silent.
        setValue(logradouro["idLogradouro"]);
        escolhido(idLogradouro);
    }
}
