#include "service_orders/editor/Endereco.h"

#include "registries/ufrmCadLogradouro.h"

namespace {

struct Nivel {
    const char *prompt, *query;
};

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

} // namespace

CascataDeEndereco::CascataDeEndereco(std::vector<KeyedCombo*> combos, QStringList prompts, Alcance alcance)
    : niveis(std::move(combos)), prompts(std::move(prompts))
{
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
    niveis.front()->fill(db.query(consultas[0].query), this->prompts[0]);
}

void CascataDeEndereco::seleciona(const QList<int>& keys)
{
    niveis.front()->selectKey(keys.value(0));
    for (size_t nivel = 1; nivel < niveis.size(); ++nivel)
        monta(nivel, keys.value(qsizetype(nivel)));
}

void CascataDeEndereco::monta(size_t nivel, int key)
{
    const int acima = niveis[nivel - 1]->key();
    const Rows rows = acima > 0 ? db.query(consultas[nivel].query, acima) : Rows();
    niveis[nivel]->fill(rows, prompts[qsizetype(nivel)])->selectKey(key);
}

CampoDeEndereco::CampoDeEndereco(const QString& local, const QString& column, Uso uso, QStringList prompts,
                                 CascataDeEndereco::Alcance alcance)
    : Field({}, column),
      uso(uso),
      cascata({cmbEstado, cmbCidade, cmbBairro, cmbLogradouro}, std::move(prompts), alcance)
{
    cmbEstado->setObjectName("cmbEstado" + local);
    cmbCidade->setObjectName("cmbCidade" + local);
    cmbBairro->setObjectName("cmbBairro" + local);
    cmbLogradouro->setObjectName("cmbLogradouro" + local);
    cmbLogradouro->onChosen([this] { cmbLogradouroClick(); });
    btnEndereco = cmbLogradouro->addButton("Localizar/cadastrar Logradouro", [this] { btnEnderecoClick(); });
    edtCEP->setHidden(uso == opcional);
    Row{cmbEstado, share(3, cmbCidade), share(3, cmbBairro), share(5, cmbLogradouro), edtCEP}.fill(this, 0);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFocusProxy(cmbLogradouro);
}

Value CampoDeEndereco::value() const
{
    return uso == obrigatorio ? cmbLogradouro->value() : TGeral::RetornaNulo(idLogradouro);
}

void CampoDeEndereco::setValue(const Value& key)
{
    idLogradouro = key.integer();
    const Record endereco = enderecoDe(idLogradouro);
    edtCEP->setValue(endereco["cdCEP"]);
    cascata.seleciona(
        {endereco.integer("idEstado"), endereco.integer("idCidade"), endereco.integer("idBairro"), idLogradouro});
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
    idLogradouro = cmbLogradouro->key();
    edtCEP->setValue(enderecoDe(idLogradouro)["cdCEP"]);
    escolhido(idLogradouro);
}

void CampoDeEndereco::btnEnderecoClick()
{
    if (const Record logradouro = Geral.CriaFormSP<TfrmCadLogradouro>()) {
        setValue(logradouro["idLogradouro"]);
        escolhido(idLogradouro);
    }
}
