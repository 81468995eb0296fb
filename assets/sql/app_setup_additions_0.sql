ALTER TABLE Inventory ADD COLUMN documentpath TEXT;
ALTER TABLE Inventory ADD COLUMN documenttitle TEXT;
