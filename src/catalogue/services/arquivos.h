#pragma once

// The files of a service that go with its record, and reach the database when that is saved.

#include "platform/widgets/widgets.h"

/// A form sends one file at a time.
class Transferencias {
public:
    void exigeNenhumaEmCurso() const;
    void executa(const Handler& transferencia);

private:
    bool processando = false;
};

/// The annex of the contract, which is kept inside the record. Its value is the document's bytes.
class DocumentoWord : public QWidget, public Field {
public:
    DocumentoWord();

    /// The digest, which goes with the bytes.
    Params parametros() const;

    Value value() const override { return conteudo.isEmpty() ? Null : Value(conteudo); }
    void setValue(const Value& value) override { conteudo = value.bytes(); }
    QString displayText() const override { return edtArquivo->text(); }

private:
    void importa();
    void exporta() const;
    void limpa();

    QByteArray conteudo;
    TextEdit* edtArquivo = text("Arquivo de Anexo do Serviço (Documento do Word)", "nmArquivoWord", 100);
};

/// The PDF that the price table offers. It goes to the store as soon as it is chosen.
class AnexoDaTabelaDePrecos : public LineField {
public:
    explicit AnexoDaTabelaDePrecos(Transferencias& transferencias);

    /// The stored name and the size, which go with the name.
    Params parametros() const;

    Value value() const override { return nmAnexo; }
    void setValue(const Value& value) override { guarda(value, Null, Null); }
    void load(const Record& servico) override;

private:
    void guarda(Value nome, Value nomeCompleto, Value tamanho);
    void anexa();

    Transferencias& transferencias;
    Value nmAnexo, nmAnexoCompleto, dsTamanhoAnexo;
};
