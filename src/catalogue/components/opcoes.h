/*
 * Describes the yes/no rules of a component once, as constants, so that the box on the form, the
 * database column and the name in the history come from the same place. `CaixaDeOpcao` turns one
 * of these constants into a check box with its explanation below, and keeps a reference to the
 * constant it was made from.
 */
#pragma once

#include "platform/widgets/widgets.h"

/// A rule that orders and sales apply to a component's line.
struct OpcaoDoComponente {
    // These members are filled by position and share one type, so the compiler will not notice two
    // of them swapped.
    const char *caption, *column;
    /// Its name in the component's history.
    const char* rotulo;
    // Shown under the box in grey; it tells the user what ticking the box brings about or, as with
    // `itemOS`, what leaving it empty does.
    const char* nota;
};

namespace OpcoesDoComponente {

using Opcao = const OpcaoDoComponente;

// `inline` gives each option a single object in the whole program, so its address is the same
// wherever the header is included.
inline Opcao desativado{"Desativado", "flDesativado", "Desativado", "Deixa de ser oferecido."};
inline Opcao itemOS{"Deve Aparecer na OS", "flItemOS", "Aparece na OS", "Sem isto, o item não é oferecido na OS."};
inline Opcao descontoLiberado{"Desconto Liberado", "flDescontoLiberado", "Desconto Liberado",
                              "O desconto pode chegar ao preço todo."};
inline Opcao plano{"Não Utilizar em OS Particular", "flPlano", "Não OS Particular",
                   "Recusado em OS particular ou de doação."};
// The flag is a negative: ticked means no commission, so code that asks whether to pay one has to
// invert it.
inline Opcao naoComissionar{"Não Comissionar", "flNaoComissionar", "Não Comissiona", "É lançado sem vendedor."};
inline Opcao notificaNAFE{"Notifica NAFE", "flNotificaNAFE", "Notifica NAFE", "Ao lançar, lembra de avisar o NAFE."};
inline Opcao possuiSegundo{"Possui Segundo Componente", "flPossuiSegundoComponente", "Tem Segundo Componente",
                           "Ao lançar, oferece os da página 2º Componente."};
inline Opcao atualizaValor{"Atualiza Valor do Componente", "flAtualizaValorComponente", "Atualiza Valor Componente",
                           "Como segundo, vale a metade do primeiro."};
inline Opcao pacote{"Pacote", "flPacote", "Pacote", "Serviço principal: comissiona sem o crédito."};
inline Opcao descontoValor{"Desconto Por Valor", "flDescontoValor", "Desconto Por Valor",
                           "Descontos em R$ por unidade, e não em %."};
inline Opcao valorLivre{"Valor Livre", "flValorLivre", "Valor Livre", "O preço é digitado ao lançar."};
inline Opcao salaVelorio{"Sala de Velório", "flSalaVelorio", "Sala Velório", "Pode receber desconto de um pacote."};
inline Opcao unico{"Único", "flUnico", "Componen. Único", "Entra uma só vez em cada OS ou venda."};
inline Opcao custoComissao{"Valor de Custo/ Premiação", "flCustoComissao", "Valor de Custo premiação",
                           "Só comissiona depois de informado o custo."};

} // namespace OpcoesDoComponente

/// An option's box over its note.
class CaixaDeOpcao : public QWidget {
public:
    // `caixa` is bound to the option's column by `flag`; the note is only text and holds no data.
    explicit CaixaDeOpcao(const OpcaoDoComponente& opcao) : opcao(opcao), caixa(flag(opcao.caption, opcao.column))
    {
        QLabel* nota = label(opcao.nota);
        nota->setIndent(20);
        setTextColour(nota, Qt::darkGray);
        Column{caixa, nota}.fill(this, 2);
        // Reaches the inner layout as the first item of the widget's own; if `fill` nested it in
        // another way, `layout()` here would give null.
        layout()->itemAt(0)->layout()->setSpacing(0);
    }

    // A reference, not a copy: the option must outlive the box, as the constants above do. One
    // built on the spot would dangle.
    const OpcaoDoComponente& opcao;
    CheckBox* const caixa;
};
