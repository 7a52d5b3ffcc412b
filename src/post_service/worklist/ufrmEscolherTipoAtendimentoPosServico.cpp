/*
 * Shows two large picture buttons, one for each channel, and closes as accepted as soon as either
 * is clicked. The caller should read flKinBox only after ShowModal reports acceptance, because a
 * cancelled dialog leaves it at false, which is also the value for the call centre.
 */
#include "post_service/worklist/ufrmEscolherTipoAtendimentoPosServico.h"

TfrmEscolherTipoAtendimentoPosServico::TfrmEscolherTipoAtendimentoPosServico()
    : TfrmSimples("Escolher Tipo de Atendimento")
{
    setContents(Row{hinted("Auditoria Via CallCenter", canal("Auditoria Via CallCenter", "call-start", false)),
                    hinted("Auditoria Via Kinbox", canal("Auditoria Via WhatsApp", "dialog-messages", true))});
}

QToolButton* TfrmEscolherTipoAtendimentoPosServico::canal(const QString& caption, const QString& icon,
                                                          bool porMensagens)
{
    auto* painel = new QToolButton;
    painel->setText(caption);
    painel->setIcon(QIcon::fromTheme(icon));
    painel->setIconSize({96, 96});
    painel->setFixedSize(190, 150);
    painel->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    painel->setCursor(Qt::PointingHandCursor);
    painel->setStyleSheet("QToolButton { border: none; padding: 10px }"
                          "QToolButton:focus { border: 1px dotted gray }"
                          "QToolButton:hover { background: #C0DCC0; border: 1px solid gray }");
    // porMensagens is captured by value because the click comes long after canal has returned. The
    // flag is set before accept, so it is ready when the dialog closes.
    on(painel, &QToolButton::clicked, [this, porMensagens] {
        flKinBox = porMensagens;
        accept();
    });
    return painel;
}
