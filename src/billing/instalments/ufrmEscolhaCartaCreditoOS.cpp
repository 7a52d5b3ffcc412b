/*
 * Shows two credit letters side by side and closes with the one whose button is pressed. Each
 * button stores its option before it accepts, and the opener reads it from idSelecionado, which
 * stays Nenhuma when the form is closed in another way.
 */
#include "billing/instalments/ufrmEscolhaCartaCreditoOS.h"

namespace {

// The two panels differ only in their texts, their letter and the button passed in, which carries
// the choice.
Item painel(const QString& opcao, const QString& titulo, const QString& servico,
            const TfrmEscolhaCartaCreditoOS::Carta& carta, QPushButton* utilizar)
{
    const auto campo = [](const QString& caption, const Value& value, Format format = Format::plain) {
        DisplayField* field = shown(caption, {}, format);
        field->setValue(value);
        return field;
    };
    return Group{"Carta de Crédito",
                 heading(opcao),
                 boldLabel(titulo),
                 campo(servico, carta.dsServico),
                 campo("Tipo OS ", carta.nmTipoOS),
                 Row{campo("Crédito", carta.vlCredito, Format::money), stretch(), utilizar}};
}

} // namespace

TfrmEscolhaCartaCreditoOS::TfrmEscolhaCartaCreditoOS(const Carta& anteriorMaisDiferenca, const Carta& somenteAtual)
    : TfrmSimples("Escolha Carta de Crédito")
{
    // The option is captured by value because the click comes after the constructor has returned.
    const auto utilizar = [this](const char* name, Opcao opcao) {
        return named(name, button("Utilizar Este", "dialog-ok", [this, opcao] {
                         idSelecionado = opcao;
                         accept();
                     }));
    };
    setContents(Row{
        share(1, painel("Opção I", "Crédito Anterior + Diferença", "Serviço Anterior", anteriorMaisDiferenca,
                        utilizar("btnOpcaoI", AnteriorMaisDiferenca))),
        share(1, painel("Opção II", "Somente Crédito Atual", "Serviço Atual", somenteAtual,
                        utilizar("btnOpcaoII", SomenteAtual))),
    });
    preferredSize = {720, 0};
}
