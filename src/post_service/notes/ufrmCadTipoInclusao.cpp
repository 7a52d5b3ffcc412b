#include "post_service/notes/ufrmCadTipoInclusao.h"

#include "core/cores.h"

namespace {

/// Its value is the name of the colour.
class ColourCombo : public KeyedCombo {
public:
    ColourCombo(const QString& caption, const QString& column) : KeyedCombo(caption, column)
    {
        for (const QString& nome : nomesDeCores()) {
            QPixmap sample(16, 16);
            sample.fill(corDeNome(nome));
            QPainter(&sample).drawRect(0, 0, 15, 15);
            // While the record is only shown the combo is disabled, and its sample must keep its colour.
            QIcon icon(sample);
            icon.addPixmap(sample, QIcon::Disabled);
            addItem(icon, nome);
        }
    }

    Value value() const override { return currentText(); }
    void setValue(const Value& value) override { setCurrentIndex(findText(value.text())); }
    /// A new kind starts with the colour last shown.
    void reset() override {}
};

} // namespace

TfrmCadTipoInclusao::TfrmCadTipoInclusao()
    : TfrmCad_SP("Cadastro dos Tipos de Inclusão", "idTipoInclusao"),
      cbCor(sized(24, new ColourCombo("Cor do Tipo", "dsCor")))
{
    setTable("funTipoInclusao");
    addSearch(contem("Tipo de Inclusão", "nmTipoInclusao"));
    dbg->setColumns({{"nmTipoInclusao", "Tipo Inclusão", 250}});
    setFields(Row{edtTipo, cbCor});
}

Sql TfrmCadTipoInclusao::MontaQry(bool PreencherCampos) const
{
    return lista(Sql("select idTipoInclusao, nmTipoInclusao, dsCor from funTipoInclusao where true"), PreencherCampos,
                 "idTipoInclusao", "nmTipoInclusao nulls first");
}
