#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace brax {

// The parts of a .docx package in their order: name inside the zip, content.
using DocxTeile = std::vector<std::pair<std::string, std::string>>;

// Reads every part of a .docx (a zip archive); throws DocxFehler when the
// file cannot be read or holds no word/document.xml.
DocxTeile docxLesen(const std::filesystem::path& datei);

// The package as zip bytes; throws DocxFehler.
std::string docxPacken(const DocxTeile& teile);

// The fixed parts of a new document around the given word/document.xml.
DocxTeile neueTeile(std::string dokumentXml);

// The template's parts with `koerper` (body elements) put before the final
// section properties of its word/document.xml; a .dotx becomes a document.
// Throws DocxFehler when the template's document cannot be read.
DocxTeile vorlageFuellen(DocxTeile vorlage, const std::string& koerper);

// The opening of word/document.xml up to <w:body> and its closing with the
// section properties of an A4 page.
std::string dokumentAnfang();
std::string dokumentEnde(const std::string& sectPrInhalt = {});

}  // namespace brax
